/*
 * Lets the child drag a line between the ends of each tube and unlocks the car when all are
 * joined. A TubeItem creates its line when a drag begins, redraws it as the finger moves, and
 * sends LINE_FINISH once the finger is near the other end. ConnectOver counts these events, and
 * the last one starts Finish.
 */
#include "ui/minigames/ui_tube.h"

#include <fmt/format.h>

#include "engine/draw/camera.h"
#include "engine/draw/line_renderer.h"
#include "engine/resources/template.h"
#include "host/audio/audio_module.h"
#include "host/events/event_dispatcher.h"
#include "host/progress/puzzle_manager.h"
#include "host/util/wait_handle.h"
#include "ui/panels/gui_module.h"
#include "ui/widgets/pointer_listeners.h"

namespace kivo {
namespace {

constexpr int kConnectSound = 22009;
constexpr int kTextureOffset = 8;  // From a tube's number to its texture's.
constexpr int kLineOrder = 1501;
constexpr Vec2 kStarScale{120, 120};
constexpr float kStarSeconds = 4;
constexpr float kSuccessSeconds = 6;

// Quadratic, with a single control point: t = 0 gives `from`, t = 1 gives `to`, and t = 0.5 weighs
// the three by 1/4, 1/2 and 1/4.
Vec2 CalculateCubicBezierPoint(float t, Vec2 from, Vec2 control, Vec2 to) {
  return (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to;
}

}  // namespace

void UITube::OnInit() {
  int number = 0;
  for (TubeItem& tube : lines) {
    ++number;
    // Tube1 takes texture 9 and Tube4 takes 12.
    const auto texture =
        fmt::format("images/ui/uitube/Ceshi_lianxian_{0}", number + kTextureOffset);
    tube.Init(At(fmt::format("Tube{}", number)), Sprite::Load(texture));
  }
  At("star_eff").SetActive(false);
  At("chenggong").SetActive(false);
  OnClick("btn_back", Bind(this, [this] { Close(); }));
}

void UITube::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  Events().addEventListener(HVGameEvent::LINE_FINISH, Bind(this, &UITube::ConnectOver));
  Events().dispatch(EGameEvent::ROLE_PANEL_AUTO_HIDE_STATE, false);
}

// It is always disposed on closing, and its stars go with it.
void UITube::OnClose() {
  UIBase::OnClose();
  Events().removeEventListener(HVGameEvent::LINE_FINISH, Bind(this, &UITube::ConnectOver));
  Events().dispatch(EGameEvent::ROLE_PANEL_AUTO_HIDE_STATE, true);
}

void UITube::ConnectOver(const CEvent& e) {
  PlayStar(e.data<Vec2>());
  PlaySound(kConnectSound);
  // Each tube retires before it reports, so it counts once. The first three return here and the
  // fourth goes on.
  if (++connectCount < std::ssize(lines)) return;
  finishing_.Stop();
  finishing_ = Run(Finish());
}

void UITube::PlayStar(Vec2 position) {
  PlaySound(kUiClickSound);
  Node& star = InstantiateCopy(At("star_eff"), &GetNode());
  star.SetLocalRotation(0);
  star.SetLocalScale(kStarScale);
  star.SetPosition(position);
  star.SetActive(true);
  WaitHandle::StartAfterSeconds(kStarSeconds, Bind(&star, &Node::Destroy));
}

Routine UITube::Finish() {
  At("chenggong").SetActive(true);
  co_await WaitSeconds(kSuccessSeconds);
  MarkPuzzleDone(EPuzzleEvent::READYROOM_CAR_UNLOCKED);
  Events().dispatch(HVGameEvent::TRIGGER_UNLOCK_READYROOM_CAR);
  // Comes last, since closing stops the panel's routines, this one among them.
  Close();
}

void UITube::TubeItem::Init(Node& root, SpriteRef lineTexture) {
  transform = root;
  texture = std::move(lineTexture);
  for (const char* end : {"line", "headline"}) {
    auto& listener = UUIEventMultListener::Get(root.At(end));
    listener.OnBeginDragWithData = Bind(this, &TubeItem::OnDragBegin);
    listener.OnDragWithData = Bind(this, &TubeItem::OnDragging);
    listener.OnDragEndWithData = Bind(this, &TubeItem::OnDragEnd);
  }
}

void UITube::TubeItem::OnDragBegin(Node& end, const PointerData& data) {
  // While one finger holds the tube, a second one on either end is ignored.
  if (pointer_) return;
  pointer_ = data.pointerId;

  Node& node = Node::Create("lineRender", transform.Get());
  node.layer = LayerByName("UI");
  lineRenderer = node.Add<LineRenderer>();
  lineRenderer->GetMaterial().SetTexture("_MainTex", texture);
  lineRenderer->width = LINEWITH;
  lineRenderer->SetSortingOrder(kLineOrder);

  startPoint = transform->At("line/point").Position();
  endPoint = transform->At("head/point").Position();
  // The line starts at the end that was grabbed. From "headline" the two points trade places, so
  // that endPoint is again the opposite end.
  if (end.name != "line") std::swap(startPoint, endPoint);
}

void UITube::TubeItem::OnDragging(Node&, const PointerData& data) {
  if (pointer_ != data.pointerId) return;
  const Vec2 tip = Gui().UICamera().ScreenToWorldPoint(data.position);
  // A tip 0.25 away joins the tube; one exactly 0.3 away does not yet.
  if (glm::distance(tip, endPoint) >= DIS) return DrawLine(tip);

  Retire();  // It hears no more drags, so its line stays.
  DrawLine(endPoint);
  Events().dispatch(HVGameEvent::LINE_FINISH, endPoint);
}

void UITube::TubeItem::OnDragEnd(Node&, const PointerData& data) {
  if (pointer_ != data.pointerId) return;
  // Let go before joining, the line vanishes and either end can be grabbed again.
  pointer_.reset();
  lineRenderer->GetNode().Destroy();
}

// From (0, 0) to (4, 2) the middle is (2, 1) and the controls are (2, 0) and (2, 2), so both
// halves run upright through the middle and meet without a kink. Each half leaves out its own last
// point, which gives 30 + 30 + 1 = 61 points with none repeated.
void UITube::TubeItem::DrawLine(Vec2 tip) {
  const Vec2 middle = (startPoint + tip) / 2.f;
  std::vector<Vec2> points;
  const auto addHalf = [&points](Vec2 from, Vec2 control, Vec2 to) {
    for (int k = 0; k < VTS; ++k) {
      points.push_back(CalculateCubicBezierPoint(static_cast<float>(k) / VTS, from, control, to));
    }
  };
  addHalf(startPoint, {middle.x, startPoint.y}, middle);
  addHalf(middle, {middle.x, tip.y}, tip);
  points.push_back(tip);
  lineRenderer->SetPositions(std::move(points));
}

}  // namespace kivo
