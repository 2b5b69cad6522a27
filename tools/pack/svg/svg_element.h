#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pack/common/diagnostics.h"
#include "pack/common/geometry.h"
#include "pack/common/yaml.h"

namespace kivo {

// An element of a drawing, as plain data that can be copied into another drawing.
struct SvgElement {
  std::string tag;   // empty for a run of characters
  std::string text;  // those characters
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<SvgElement> children;
  SourceLocation where;
  // On the root of a file: the `nodes:` of the YAML beside it, after those of its skeleton.
  std::vector<Yaml> patches;
  bool is_file_root = false;

  // Reads a file, rejecting unknown tags and attributes.
  static SvgElement Load(const std::filesystem::path& file);

  bool Has(std::string_view name) const { return attributes.contains(name); }
  // An attribute's value, or `fallback`.
  std::string Get(std::string_view name, std::string_view fallback = "") const;
  // Removes an attribute and answers its value.
  std::string Take(const std::string& name);
  // The numbers of an attribute, which must be `count` of them unless that is 0.
  std::vector<double> Numbers(std::string_view name, size_t count = 0) const;
  double Number(std::string_view name, double fallback) const {
    return Has(name) ? Numbers(name, 1)[0] : fallback;
  }
  // What `at` and `transform` do together.
  SvgTransform Transform() const;
  // All characters inside it.
  std::string InnerText() const;
  // Whether it starts a node or a loose sprite.
  bool IsMarked() const { return Has("node") || Has("export"); }

  // Plain SVG, without the marks: the opening tag / the whole element.
  std::string OpeningTag() const;
  std::string Markup() const;

  // Calls `visit` for this element, then for all inside it.
  void Walk(const std::function<void(SvgElement&)>& visit);
  void Read(const std::function<void(const SvgElement&)>& visit) const;

  [[noreturn]] void Fail(const std::string& reason) const { throw ContentError(where, reason); }
};

}  // namespace kivo
