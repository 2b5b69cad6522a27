#pragma once

#include <map>
#include <optional>
#include <string>

namespace kivo {

// Named colours, and their darker ("rose-2") and lighter ("rose+2") tints.
class SvgPalette {
 public:
  void Define(const std::string& name, const std::string& colour) { colours_[name] = colour; }
  // Takes the colours of `other` whose names are still free.
  void FillFrom(const SvgPalette& other);

  // "#rrggbb" for a name or a tint; nothing for anything else.
  std::optional<std::string> Resolve(const std::string& colour) const;
  // A style sheet or style attribute with its colours resolved.
  std::string ResolveStyle(const std::string& style) const;

 private:
  std::optional<std::string> Resolve(const std::string& colour, int depth) const;

  std::map<std::string, std::string> colours_;
};

}  // namespace kivo
