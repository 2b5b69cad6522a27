#pragma once

namespace kivo {

struct RoutineUtils {
  // Asks for a rating in a native alert, where the platform has alerts.
  static void ShowHighPraise();
};

}  // namespace kivo
