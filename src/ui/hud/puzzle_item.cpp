/*
 * Lets a finger scroll the bag's list or pull an entry's icon out. The begin of a drag chooses by
 * direction and stores the pointer's id; later events count only for that id, and ifHide decides
 * whether they go to the list or to the icon. On release, a pulled-out icon is offered to the
 * scene by an event whose answer settles its fate: it is used up, or it slides left and the bag
 * gets a new entry. The handlers also report each touch, which restarts the bag's closing count.
 */
#include "ui/hud/puzzle_item.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/physics/raycast.h"
#include "host/audio/audio_module.h"
#include "host/events/event_dispatcher.h"
#include "host/game_config.h"
#include "host/game_core.h"
#include "host/modules/assetbundle_module.h"
#include "host/tables/data_manager.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "ui/hud/puzzle_bag.h"
#include "ui/panels/gui_module.h"
#include "ui/widgets/pointer_listeners.h"

namespace kivo {
namespace {

constexpr Vec3 kOutOfSight{100000, 0, 0};

struct NameFont {
  std::string_view path;
  int size;
};
// A new language needs a line here, because LoadData uses at(), which throws for a missing key.
const std::map<std::string, NameFont> FontPathDict = {{"cn", {"font/GenJyuuGothic-P-Regular", 20}},
                                                      {"en", {"font/SourceHanSansCN-Normal", 23}}};

void ReportUse() { Events().dispatch(HVGameEvent::BAG_PUZZLE_PANEL_OPERATED); }

}  // namespace

PuzzleItem::PuzzleItem(PuzzleBag& bag, DPuzzle data) : ItemData(data), bag_(bag) {}

void PuzzleItem::Init(Node& view, ScrollRect& list, Node& effects) {
  Obj = view;
  goIcon = view.At("icon");
  srPuzzle = list;
  rtsIconRoot = effects;

  // Both nodes need the listeners: a pulled-out icon is no longer under the view, and either one
  // may be what the finger pressed.
  for (const Handle<Node>& node : {goIcon, Obj}) {
    auto& listener = UUIEventMultListener::Get(*node);
    listener.OnDown = Bind(this, [](Node&) { ReportUse(); });
    listener.OnUp = Bind(this, [](Node&) { ReportUse(); });
    listener.OnBeginDragWithData = Bind(this, &PuzzleItem::OnBeginDrag);
    listener.OnDragWithData = Bind(this, &PuzzleItem::OnDrag);
    listener.OnDragEndWithData = Bind(this, &PuzzleItem::OnEndDrag);
  }
}

void PuzzleItem::LoadData() {
  const puzzlePropItem* row = DataManager::Instance().GetPuzzlePropItemByID(ItemData.puzzleItemId);
  // An id without a row leaves the view as it came.
  if (!row) return;

  const NameFont& font = FontPathDict.at(LanguageKey());
  Text& name = Obj->At<Text>("txtName");
  name.SetText(row->In(LanguageKey()));
  name.SetFont(AssetbundleModule::LoadAsset<Font>(font.path));
  name.SetFontSize(font.size);

  Image& icon = goIcon->At<Image>();
  ShowSprite(icon, row->puzzleItemPath);
  const Vec2 size = icon.GetRect().Size();
  // Brings the longer side to 110 and keeps the proportions: 220 by 160 becomes 110 by 80.
  icon.GetRect().SetSize(size * STD_ICON_SIZE / std::max(size.x, size.y));
}

void PuzzleItem::Dispose() {
  Retire();
  // The icon is already gone if the item was used or has slid back.
  if (goIcon) goIcon->Destroy();
}

void PuzzleItem::OnBeginDrag(Node&, const PointerData& data) {
  ReportUse();
  // A second finger is ignored. ifHide is never cleared, so an icon that is sliding back cannot be
  // caught again.
  if (pointer_ || ifHide) return;
  pointer_ = data.pointerId;
  // Rightward and at least as wide as it is high: (5, 5) pulls the icon out, while (5, 6), (-8, 0)
  // and (0, 0) scroll.
  if (data.delta.x > 0 && data.delta.x >= std::abs(data.delta.y)) {
    HideItem();
  } else {
    srPuzzle->OnBeginDrag(data);
  }
}

void PuzzleItem::OnDrag(Node&, const PointerData& data) {
  ReportUse();
  // An empty pointer_ equals no id, so this also drops drags whose begin was not accepted.
  if (pointer_ != data.pointerId) return;
  if (!ifHide) return srPuzzle->OnDrag(data);
  const auto point = RectOf(*rtsIconRoot).ScreenPointToLocalPoint(data.position, Gui().UICamera());
  if (point) goIcon->SetLocalPosition(Vec3(*point, 0));
}

void PuzzleItem::OnEndDrag(Node&, const PointerData& data) {
  ReportUse();
  if (pointer_ != data.pointerId) return;
  // Released before the outcome is known, so that an entry which was only scrolled can be dragged
  // again.
  pointer_.reset();
  if (!ifHide) return srPuzzle->OnEndDrag(data);

  // Stays false if the guarded call fails, which then leads to the roll-back.
  bool taken = false;
  Guarded([&] { taken = IsTakenAt(data.position); });  // A fault must not strand the icon.
  if (!taken) {
    StartRoutine(this, RollbackRoutine());
    return;
  }
  goIcon->Destroy();  // The hidden entry stays in the list until the bag is rebuilt.
  Events().dispatch(HVGameEvent::PUZZLE_ITEM_USED, ItemData.puzzleItemId);
  PlaySound(kBagItemUsedSound);
}

// The view has to stay active, since the finger may be dragging it rather than the icon.
void PuzzleItem::HideItem() {
  ifHide = true;
  // The icon leaves the view first, or it would be carried out of sight with it.
  goIcon->SetParent(&*rtsIconRoot);
  Obj->SetParent(&*rtsIconRoot);
  Obj->SetPosition(kOutOfSight);
}

// The scene decides: the colliders under the finger go out with the item's id, and the event's
// answer tells whether the item is taken. With nothing hit, the answer is no and no event is sent.
bool PuzzleItem::IsTakenAt(Vec2 screenPos) const {
  std::vector<RaycastHit2D> hits(GameConfig::RAYCAST_MAX_NUMBER);
  if (Raycast(Ray{Interaction().KivoCam->ScreenToWorldPoint(screenPos)}, hits) == 0) return false;
  return Events().dispatchVal(HVGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT,
                              DKValue{std::move(hits), ItemData.puzzleItemId});
}

// The item comes back as a new entry at the end; this one stays hidden.
Routine PuzzleItem::RollbackRoutine() {
  // Local to the effects layer: on a screen 1920 wide the icon slides to x = -960 at mid-height.
  slide_ = TweenLocalPosition(this, *goIcon, {-Screen::Size().x / 2, 0, 0}, ROLLBACK_ANIM_DURATION);
  co_await WaitUntil([this] { return !slide_.IsRunning(); });
  goIcon->Destroy();
  bag_->AddNewPuzzleItem(ItemData.puzzleItemId);
}

}  // namespace kivo
