/*
 * Finishes a drawing in steps that depend on their order: uses that hold nodes become copies,
 * additions move to the nodes they name, and definitions without a use are dropped. CheckDrawing
 * comes after these and after the colours are resolved, since it takes a leftover palette name for
 * a mistake. The steps change the drawing in place, and a failure is reported at the element that
 * caused it.
 */
#include "pack/svg/drawing_edits.h"

#include <algorithm>

#include "pack/common/text.h"
#include "pack/svg/vocabulary.h"

namespace kivo {
namespace {

// Ends the search through uses that lead back to themselves.
constexpr int kMaxUseDepth = 32;

// Null for anything but a <use> with a known id. The first letter of `href` is skipped unseen;
// that it is a '#' is checked only in CheckDrawing.
const SvgElement* UsedBy(const SvgElement& element, const Drawing& drawing) {
  const std::string href = element.Get("href");
  if (element.tag != "use" || href.empty()) return nullptr;
  const auto found = drawing.definitions.find(href.substr(1));
  return found == drawing.definitions.end() ? nullptr : &found->second;
}

bool HoldsMarks(const SvgElement& element, const Drawing& drawing, int depth) {
  if (depth > kMaxUseDepth) element.Fail("this <use> contains itself");
  bool holds = false;
  element.Read([&](const SvgElement& inner) {
    const SvgElement* used = UsedBy(inner, drawing);
    // The right side runs even when a mark was found before, so a use that contains itself is
    // noticed in any case.
    holds |= (used && HoldsMarks(*used, drawing, depth + 1)) | inner.IsMarked();
  });
  return holds;
}

SvgElement* ChildNode(SvgElement& parent, const std::string& name) {
  for (SvgElement& child : parent.children) {
    if (child.Get("node") == name) return &child;
    // Does not look inside a marked child with another name, so a name counts only within the
    // nearest node. If `b` lies in node `c` of node `a`, its path is a/c/b, while plain groups
    // between them are left out.
    if (SvgElement* found = child.IsMarked() ? nullptr : ChildNode(child, name)) return found;
  }
  return nullptr;
}

// Turns a lone shape that is a node into a group that holds the shape.
void MakeGroup(SvgElement& element) {
  if (element.tag == "g") return;
  SvgElement group{.tag = "g", .where = element.where};
  for (const auto& [name, value] : element.attributes) {
    if (IsMarkAttribute(name) || name == "transform") group.attributes[name] = value;
  }
  // What the group took over must leave the shape, or its transform would apply twice. Paint and
  // measures stay on the shape.
  for (const auto& [name, value] : group.attributes) element.attributes.erase(name);
  group.children.push_back(std::move(element));
  element = std::move(group);
}

bool IsPlainColour(const std::string& colour) {
  if (colour.starts_with('#')) {
    const size_t digits = colour.size() - 1;
    return (digits == 3 || digits == 4 || digits == 6 || digits == 8) &&
           colour.find_first_not_of("0123456789abcdefABCDEF", 1) == colour.npos;
  }
  // Anything that ends in a bracket passes, such as rgb(...) or url(#...), without a look at what
  // is inside.
  return colour.ends_with(')') || colour == "none" || colour == "currentColor" ||
         colour == "inherit" || colour == "white" || colour == "black";
}

// Declarations as in a `style` attribute, or a whole sheet of them.
void CheckStyleColours(const std::string& style, const SvgElement& place) {
  for (const std::string& declaration : Words(style, "{;}")) {
    const std::vector<std::string> words = Words(declaration, ": \t\r\n");
    // In `.a{fill:red}` the selector gives one word and is passed over, while `fill` and `red`
    // make a pair, and `red` is refused. Values of several words are not checked.
    if (words.size() == 2 && IsColourAttribute(words[0]) && !IsPlainColour(words[1])) {
      place.Fail("unknown colour '" + words[1] + "' in a style");
    }
  }
}

// The names that follow a dot in the selectors of the sheets.
std::set<std::string> ClassesIn(const std::vector<std::string>& sheets) {
  std::set<std::string> classes;
  for (const std::string& sheet : sheets) {
    for (const std::string& rule : Words(sheet, "}")) {
      const std::string selector = rule.substr(0, rule.find('{'));
      // The increment comes after the comparison and steps over the dot. `.a .b,.c` gives a, b and
      // c.
      for (size_t dot = selector.find('.'); dot++ != selector.npos; dot = selector.find('.', dot)) {
        classes.insert(selector.substr(dot, selector.find_first_of(" \t\r\n.,>:[", dot) - dot));
      }
    }
  }
  return classes;
}

}  // namespace

void ExpandMarkedUses(Drawing& drawing) {
  drawing.root.Walk([&](SvgElement& element) {
    const SvgElement* used = UsedBy(element, drawing);
    if (!used) return;
    if (element.Has("x") || element.Has("y")) {
      // An offset acts inside the element's own transform, so it is appended: x="10" alone adds
      // translate(10 0). This is done for uses that stay uses as well.
      element.attributes["transform"] +=
          "translate(" + element.Get("x", "0") + " " + element.Get("y", "0") + ")";
      element.Take("x");
      element.Take("y");
    }
    if (!HoldsMarks(*used, drawing, 0)) return;
    element.tag = "g";
    element.Take("href");
    // Walk goes on into this copy, so uses nested in it are expanded too. HoldsMarks has already
    // refused a cycle, which would make that endless.
    element.children = {*used};
  });
}

void ApplyIntos(SvgElement& root) {
  // The partition is stable, so both the drawn order and the order of the additions are kept.
  const auto additions = std::ranges::stable_partition(
      root.children, [](const SvgElement& child) { return !child.Has("into"); });
  // The additions leave the root before the first is placed, because adding children to the root
  // could move the list they stand in.
  std::vector<SvgElement> intos(additions.begin(), additions.end());
  root.children.erase(additions.begin(), additions.end());

  for (SvgElement& addition : intos) {
    const std::string path = addition.Take("into");
    SvgElement* target = &root;
    for (const std::string& name : Words(path, "/")) {
      // Each name is looked up inside the node found before it. Earlier additions are already in
      // place, so a later one can name a node that they brought.
      target = ChildNode(*target, name);
      if (!target) addition.Fail("there is no node '" + path + "'");
    }
    MakeGroup(*target);
    // Unless the addition is a node itself, its marks are meant for the target.
    if (!addition.IsMarked()) {
      std::erase_if(addition.attributes, [&](const auto& attribute) {
        // Marks of the addition replace those that the target already has.
        if (IsNodeAttribute(attribute.first))
          target->attributes[attribute.first] = attribute.second;
        return IsNodeAttribute(attribute.first);
      });
    }
    target->children.push_back(std::move(addition));
  }
}

void DropUnusedDefinitions(Drawing& drawing) {
  const std::string markup = drawing.root.Markup();
  // The preamble holds the definitions reached through others and through the styles. One that
  // only an unused definition refers to is therefore dropped too.
  const std::set<std::string> used = ReferencesIn(markup + drawing.PreambleFor(markup));
  std::erase_if(drawing.definitions,
                [&](const auto& entry) { return !used.contains(entry.first); });
}

void CheckDrawing(Drawing& drawing) {
  for (const std::string& sheet : drawing.styles) CheckStyleColours(sheet, drawing.root);
  const std::set<std::string> classes = ClassesIn(drawing.styles);
  drawing.Walk([&](const SvgElement& element) {
    // Called only because it fails on a transform it cannot read.
    element.Transform();
    CheckStyleColours(element.Get("style"), element);
    for (const std::string& name : Words(element.Get("class"))) {
      if (!classes.contains(name)) element.Fail("unknown class '" + name + "'");
    }
    for (const auto& [name, value] : element.attributes) {
      if (IsColourAttribute(name) && !IsPlainColour(value)) {
        element.Fail("unknown colour '" + value + "'");
      }
      if (name == "href" && !value.starts_with('#')) element.Fail("'href' takes #id");
      // Name and value are joined again because a plain link is recognised by its `href="#`.
      for (const std::string& id : ReferencesIn(name + "=\"" + value)) {
        if (!drawing.definitions.contains(id)) element.Fail("there is no id '" + id + "'");
      }
    }
  });
  drawing.root.Read([&](const SvgElement& element) {
    if (element.Has("into")) element.Fail("'into' belongs on a child of the root");
    // The root may have marks without a node of its own; an including drawing can take them over.
    if (element.IsMarked() || &element == &drawing.root) return;
    for (const auto& [name, value] : element.attributes) {
      if (IsNodeAttribute(name)) element.Fail("'" + name + "' needs a 'node' beside it");
    }
  });
}

}  // namespace kivo
