/*
 * Reads sorting keys from fields and narrows the clip that a scope carries.
 */
#include "engine/draw/sorting.h"

#include "engine/draw/pass/boxes.h"
#include "engine/resources/fields.h"

namespace kivo {

std::optional<SortingLayer> SortingLayerByName(std::string_view name) {
  if (name == "Default") return SortingLayer::Default;
  if (name == "KivoRoleUI") return SortingLayer::KivoRoleUI;
  if (name == "PopUp") return SortingLayer::PopUp;
  return std::nullopt;
}

// Clips only ever shrink: 0 to 10 cut by 5 to 20 leaves 5 to 10. Boxes that do not overlap leave
// one without area, not an absent clip.
void DrawScope::ClipTo(const Rect& box) { clip = clip ? Intersection(*clip, box) : box; }

void SortedComponent::Load(const Fields& fields) {
  key_.order = fields["order"].AsInt(key_.order);
  if (const Fields name = fields["sortingLayer"]) {
    const std::optional<SortingLayer> layer = SortingLayerByName(name.AsText());
    if (!layer) name.Fail("expected Default, KivoRoleUI or PopUp");
    key_.layer = *layer;
  }
}

}  // namespace kivo
