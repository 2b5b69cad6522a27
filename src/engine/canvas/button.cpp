/*
 * Shrinks a node while fingers press it, and keeps a toggle's state, mark and signal in step.
 */
#include "engine/canvas/button.h"

#include "engine/scene/node.h"

namespace kivo {

void Pressable::Load(const Fields& fields) {
  pressedScale_ = fields["pressedScale"].AsFloat(pressedScale_);
}

void Pressable::OnPointerDown(const PointerData&) {
  // Only the first finger down stores the scale and only the last one up restores it; a second
  // would otherwise store the shrunken scale as the resting one.
  if (fingers_++ > 0) return;
  restingScale_ = GetNode().LocalScale();
  GetNode().SetLocalScale(restingScale_ * pressedScale_);
}

void Pressable::OnPointerUp(const PointerData&) {
  if (fingers_ == 0 || --fingers_ > 0) return;
  // If something else has scaled the node meanwhile, that holds.
  if (GetNode().LocalScale() == restingScale_ * pressedScale_) {
    GetNode().SetLocalScale(restingScale_);
  }
}

void Toggle::Load(const Fields& fields) {
  Pressable::Load(fields);
  isOn_ = fields["on"].AsBool(false);
  if (const Fields mark = fields["mark"]) {
    mark_ = GetNode().Find(mark.AsText());
    if (!mark_) mark.Fail("no such node");
  }
  ShowMark();
}

void Toggle::SetIsOn(bool on) {
  if (isOn_ == on) return;
  // Set before the signal, so handlers that ask IsOn see the new value.
  isOn_ = on;
  ShowMark();
  onValueChanged(on);
}

void Toggle::ShowMark() {
  if (mark_) mark_->SetActive(isOn_);
}

}  // namespace kivo
