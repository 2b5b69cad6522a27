/*
 * Runs the puzzle of four lines that are turned by dragging. Each LineItem follows the pointer's
 * angle about its pivot, and when close enough to its goal it shows its finished picture and
 * dispatches LINE_FINISH, which UILine counts.
 */
#include "ui/minigames/ui_line.h"

#include <cmath>

#include "engine/draw/camera.h"
#include "host/events/event_dispatcher.h"
#include "ui/panels/gui_module.h"
#include "ui/widgets/pointer_listeners.h"

namespace kivo {

void UILine::OnInit() {
  OnClick("BG", Bind(this, [this] { Close(); }));
  int number = 0;
  for (LineItem& item : lines) item.Init(At("Tube" + std::to_string(++number)));
  Events().addEventListener(HVGameEvent::LINE_FINISH, Bind(this, &UILine::OnLineFinished));
}

void UILine::OnClose() {
  UIBase::OnClose();
  Events().removeEventListener(HVGameEvent::LINE_FINISH, Bind(this, &UILine::OnLineFinished));
}

void UILine::LineItem::Init(Node& root) {
  line = root.At("line");
  pos = root.At("pos");
  finish = root.At("finish");
  // Measured once, so neither goal nor pivot may move afterwards.
  angle = AngleTo(pos->Position());
  auto& listener = UUIEventMultListener::Get(*line);
  listener.OnBeginDragWithData = Bind(this, &LineItem::OnDragBegin);
  listener.OnDragWithData = Bind(this, &LineItem::OnDragging);
}

float UILine::LineItem::AngleTo(Vec2 worldPoint) const {
  return SignedAngle({1, 0}, worldPoint - Vec2(line->Position()));
}

float UILine::LineItem::PointerAngle(const PointerData& data) const {
  return AngleTo(Gui().UICamera().ScreenToWorldPoint(data.position));
}

void UILine::LineItem::OnDragBegin(Node&, const PointerData& data) {
  lastAngle = PointerAngle(data);
}

void UILine::LineItem::OnDragging(Node&, const PointerData& data) {
  const float curAngle = PointerAngle(data);
  // Adds only the change since the last event, so the line does not jump to the finger. If the
  // pointer passes from 179 to -179 degrees, a line at 50 gets 50 - 358 = -308, the same direction
  // as 52.
  const float turned = WrapDegrees(line->Rotation() + curAngle - lastAngle);
  line->SetRotation(turned);
  lastAngle = curAngle;
  // With the goal at 30 degrees, a line at 38 is done and one at 45 is not.
  if (std::fmod(std::abs(turned - angle), 180.f) <= DIFFERENCE) Finish();
}

void UILine::LineItem::Finish() {
  finish->SetActive(true);
  line->SetActive(false);
  pos->SetActive(false);
  Retire();  // It hears no more drags.
  Events().dispatch(HVGameEvent::LINE_FINISH);
}

}  // namespace kivo
