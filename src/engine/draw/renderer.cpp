/*
 * Reads a renderer's colour and masking from its fields, and passes the renderer to the draw
 * queue.
 */
#include "engine/draw/renderer.h"

#include "engine/draw/pass/draw_queue.h"
#include "engine/resources/fields.h"

namespace kivo {

void Renderer::Load(const Fields& fields) {
  SortedComponent::Load(fields);
  color_ = fields["color"].AsColor(color_);
  // Without this field masking_ keeps its value; no text stands for None.
  if (const Fields masking = fields["masking"]) {
    const std::string side = masking.AsText();
    if (side != "inside" && side != "outside") masking.Fail("expected inside or outside");
    masking_ =
        side == "inside" ? MaskInteraction::VisibleInsideMask : MaskInteraction::VisibleOutsideMask;
  }
}

void Renderer::Enqueue(DrawQueue& queue) { queue.Add(*this); }

}  // namespace kivo
