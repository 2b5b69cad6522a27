#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/svg/svg_element.h"
#include "pack/svg/svg_palette.h"

namespace kivo {

// An SVG file with what it defines set apart from what it draws.
struct Drawing {
  SvgElement root;                                // groups and shapes only
  std::map<std::string, SvgElement> definitions;  // everything with an id
  std::vector<std::string> styles;                // weakest first
  SvgPalette palette;

  static Drawing Load(const std::filesystem::path& file);

  // Takes the styles, colours and ids of `base` as defaults beneath its own.
  void Inherit(const Drawing& base);
  // Replaces palette names by plain colours, as far as it knows them.
  void ResolveColours();
  // Puts `prefix` before its ids, so that they cannot clash with those of a drawing that includes
  // it.
  void PrefixIds(const std::string& prefix);
  // Calls `visit` for every element, drawn or defined.
  void Walk(const std::function<void(SvgElement&)>& visit);

  // The <style> and <defs> that `markup` needs in order to stand alone.
  std::string PreambleFor(const std::string& markup) const;
};

// The ids that SVG text refers to.
std::set<std::string> ReferencesIn(std::string_view markup);

}  // namespace kivo
