/*
 * Parses an SVG file into a tree of elements that own copies of their strings. The text is read
 * once, its line ends are noted, and a recursive walk converts the parsed nodes, checking tags,
 * attributes and shapes on the way. The first offence throws with its line, so a caller gets a
 * whole tree or none.
 */
#include <algorithm>
#include <pugixml.hpp>

#include "pack/common/files.h"
#include "pack/svg/shape_checks.h"
#include "pack/svg/svg_element.h"
#include "pack/svg/vocabulary.h"

namespace kivo {
namespace {

class SvgReader {
 public:
  explicit SvgReader(const std::filesystem::path& file) : file_(file), text_(ReadBytes(file)) {
    for (size_t at = text_.find('\n'); at != text_.npos; at = text_.find('\n', at + 1)) {
      line_ends_.push_back(static_cast<ptrdiff_t>(at));
    }
  }

  SvgElement Read() const {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text_.data(), text_.size());
    if (!result) throw ContentError(Place(result.offset), result.description());
    SvgElement root = Convert(document.document_element());
    if (root.tag != "svg") root.Fail("a drawing starts with <svg>");
    // The page that an editor shows means nothing here: sprites are cut to their shapes.
    for (const char* name : {"viewBox", "width", "height"}) root.Take(name);
    // From here on the root passes for an ordinary group, and only `is_file_root` tells it apart.
    root.tag = "g";
    root.is_file_root = true;
    return root;
  }

 private:
  SourceLocation Place(ptrdiff_t offset) const {
    const auto line = std::ranges::lower_bound(line_ends_, offset) - line_ends_.begin();
    return {file_, static_cast<int>(line) + 1};
  }

  SvgElement Convert(const pugi::xml_node& node) const {
    SvgElement element{
        .tag = node.name(), .text = node.value(), .where = Place(node.offset_debug())};
    // The parser gives runs of characters no name. It drops those made of blanks alone, so
    // indentation never trips the stray text check below.
    if (element.tag.empty()) return element;
    if (!IsKnownTag(element.tag)) element.Fail("unknown element <" + element.tag + ">");
    for (const pugi::xml_attribute& attribute : node.attributes()) Add(attribute, element);
    // Has to follow the attributes, and sees no children, which are converted later.
    if (element.tag != "svg" && element.tag != "palette") CheckShape(element);

    const bool holds_text =
        element.tag == "text" || element.tag == "tspan" || element.tag == "style";
    for (const pugi::xml_node& child : node.children()) {
      element.children.push_back(Convert(child));
      if (element.children.back().tag.empty() && !holds_text) {
        element.children.back().Fail("stray text in <" + element.tag + ">");
      }
    }
    return element;
  }

  static void Add(const pugi::xml_attribute& attribute, SvgElement& element) {
    std::string name = attribute.name();
    if (name.starts_with("xmlns")) return;
    // Done before the checks, so an element with both spellings fails as a duplicate. The parser
    // itself lets repeated attributes through.
    if (name == "xlink:href") name = "href";
    const bool any_name = element.tag == "palette" || element.tag.starts_with("fe");
    if (!any_name && !IsKnownAttribute(name)) element.Fail("unknown attribute '" + name + "'");
    if (!element.attributes.emplace(name, attribute.value()).second) {
      element.Fail("the attribute '" + name + "' is given twice");
    }
  }

  std::string file_;
  std::string text_;
  // Ascending, as the binary search in Place needs.
  std::vector<ptrdiff_t> line_ends_;
};

}  // namespace

SvgElement SvgElement::Load(const std::filesystem::path& file) { return SvgReader(file).Read(); }

}  // namespace kivo
