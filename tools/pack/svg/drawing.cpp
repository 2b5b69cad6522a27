/*
 * Splits an SVG file into the tree that is drawn, the definitions by id, the style sheets and the
 * palette, and later writes the needed part of them out again. Load fills these through Hoist;
 * Inherit then lays other drawings beneath, while ResolveColours and PrefixIds rewrite values in
 * the tree, the definitions and the sheets alike. Definitions are copies, so a change meant for
 * the whole drawing has to go through Walk, which reaches both.
 */
#include "pack/svg/drawing.h"

#include <algorithm>

#include "pack/svg/vocabulary.h"

namespace kivo {
namespace {

// Moves styles, palettes and definitions out of `element`, and notes a copy of all that has an id.
void Hoist(SvgElement& element, Drawing& drawing) {
  if (element.tag == "style") return drawing.styles.push_back(element.InnerText());
  if (element.tag == "palette") {
    for (const auto& [name, colour] : element.attributes) drawing.palette.Define(name, colour);
    return;
  }
  // Children go first, so the copy noted below is already rid of inner ids, styles and
  // definitions. A group `a` around a shape `b` gives two entries, and the shape inside the copy
  // of `a` has no id.
  for (SvgElement& child : element.children) Hoist(child, drawing);
  // What stood inside a definition tag was noted by the loop above if it had an id, so the tag
  // itself can go.
  std::erase_if(element.children, [](const SvgElement& child) {
    return child.tag == "style" || child.tag == "palette" || child.tag == "defs" ||
           IsDefinitionTag(child.tag);
  });
  const std::string id = element.Take("id");
  if (!id.empty() && !drawing.definitions.emplace(id, element).second) {
    element.Fail("the id '" + id + "' is given twice");
  }
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, or a `to` that contains `from` would be replaced
  // forever.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

Drawing Drawing::Load(const std::filesystem::path& file) {
  Drawing drawing{.root = SvgElement::Load(file)};
  Hoist(drawing.root, drawing);
  return drawing;
}

void Drawing::Inherit(const Drawing& base) {
  // Inserting leaves existing ids alone, so the first drawing to bring an id keeps it.
  definitions.insert(base.definitions.begin(), base.definitions.end());
  // A sheet that both have moves to the weaker place: own sheets a, b over base sheets b, c become
  // b, c, a.
  for (const std::string& style : base.styles) std::erase(styles, style);
  styles.insert(styles.begin(), base.styles.begin(), base.styles.end());
  palette.FillFrom(base.palette);
}

void Drawing::ResolveColours() {
  std::vector<std::string> resolved;
  for (const std::string& style : styles) {
    std::string plain = palette.ResolveStyle(style);
    if (std::ranges::count(resolved, plain) == 0) resolved.push_back(std::move(plain));
  }
  styles = std::move(resolved);
  Walk([&](SvgElement& element) {
    for (auto& [name, value] : element.attributes) {
      if (name == "style") value = palette.ResolveStyle(value);
      // Names that the palette does not know stay as they are, for CheckDrawing to refuse.
      if (IsColourAttribute(name)) value = palette.Resolve(value).value_or(value);
    }
  });
}

void Drawing::PrefixIds(const std::string& prefix) {
  const auto rename = [&](std::string& text) {
    // Ids that are not defined here keep their names. The set is a copy, so the text may change
    // during the loop.
    for (const std::string& id : ReferencesIn(text)) {
      if (definitions.contains(id))
        ReplaceAll(text, "url(#" + id + ")", "url(#" + prefix + id + ")");
    }
  };
  for (std::string& style : styles) rename(style);
  Walk([&](SvgElement& element) {
    for (auto& [name, value] : element.attributes) {
      rename(value);
      if (name == "href" && value.starts_with('#') && definitions.contains(value.substr(1))) {
        value.insert(1, prefix);
      }
    }
  });
  // The keys change last, because the renaming above looks up the old ids in them.
  std::map<std::string, SvgElement> renamed;
  for (auto& [id, definition] : definitions) renamed[prefix + id] = std::move(definition);
  definitions = std::move(renamed);
}

void Drawing::Walk(const std::function<void(SvgElement&)>& visit) {
  root.Walk(visit);
  for (auto& [id, definition] : definitions) definition.Walk(visit);
}

std::string Drawing::PreambleFor(const std::string& markup) const {
  std::string sheet;
  for (const std::string& style : styles) sheet += style;

  std::string defs;
  std::set<std::string> done;
  // Works through the ids still wanted, adding those that each definition refers to in turn.
  // `done` ends this for definitions that refer to each other, and unknown ids are passed over.
  for (std::set<std::string> wanted = ReferencesIn(markup + sheet); !wanted.empty();) {
    const std::string id = wanted.extract(wanted.begin()).value();
    const auto found = definitions.find(id);
    if (found == definitions.end() || !done.insert(id).second) continue;
    std::string definition = found->second.Markup();
    wanted.merge(ReferencesIn(definition));
    // The id goes right behind the tag name: for `circle` that is position 1 + 6 = 7.
    defs += definition.insert(1 + found->second.tag.size(), " id=\"" + id + "\"");
  }
  return "<style>" + SvgElement{.text = sheet}.Markup() + "</style><defs>" + defs + "</defs>";
}

std::set<std::string> ReferencesIn(std::string_view markup) {
  std::set<std::string> ids;
  for (const std::string_view lead : {"url(#", "href=\"#"}) {
    for (size_t at = markup.find(lead); at != markup.npos; at = markup.find(lead, at)) {
      at += lead.size();
      // Without a closing mark the id runs to the end of the text; CheckDrawing relies on this
      // when it passes an attribute with its last quote left off.
      ids.emplace(markup.substr(at, markup.find_first_of(")\"", at) - at));
    }
  }
  return ids;
}

}  // namespace kivo
