#pragma once

#include <string_view>

namespace kivo {

// Diagnostic lines on stderr. For something that must never go unnoticed, see ReportFault.
class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);

  // Switches the whole log; it starts on.
  static void SetEnabled(bool enabled);
  // From now on the log is on, whatever SetEnabled says.
  static void KeepOn();
};

}  // namespace kivo
