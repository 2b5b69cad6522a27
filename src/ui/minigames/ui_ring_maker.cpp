/*
 * Lets the player compose a ring from an upper and a lower addon, and sends the result to the
 * scene. Random choices and dropped items take the same path: a CHANGE_RING_ADDON event with a
 * code and a slot, which ChangeRingAddonHandle looks up in TargetDict and shows. ValDict keeps the
 * offsets for the finished ring until Confirm sends them with the sprites. Effects are timed
 * copies of nodes in the panel.
 */
#include "ui/minigames/ui_ring_maker.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/random.h"
#include "engine/resources/template.h"
#include "host/audio/audio_module.h"
#include "host/events/event_dispatcher.h"
#include "host/modules/analytics_module.h"
#include "host/modules/assetbundle_module.h"
#include "host/util/wait_handle.h"
#include "ui/minigames/ring_item.h"

namespace kivo {
namespace {

constexpr std::string_view kAtlas = "images/atlases/ui/uiringmaker/uiringmaker";
constexpr int kChoicesPerSlot = 6;
// How long a copied effect lives before PlayCopy has it destroyed.
constexpr float kFlowSeconds = 4;
constexpr float kPuffSeconds = 1;
constexpr Vec2 kFlareScale{130, 130};

struct Addon {
  std::string_view code;
  std::string_view sprite;
  Vec2 slotPosition;  // On the panel's ring picture.
  Vec2 ringOffset;    // On the finished ring, in the scene's units.
};

// The codes must match the names of the tray's nodes, which RingItem sends, and those that
// ChooseAtRandom builds.
constexpr std::array<Addon, 2 * kChoicesPerSlot> TargetDict{{
    {"a1", "Peishi_shoushi_24", {-49.1f, 156.5f}, {-0.049f, 0.268f}},
    {"a2", "Peishi_shoushi_25", {-59.7f, 121.0f}, {-0.075f, 0.222f}},
    {"a3", "Peishi_shoushi_23", {-56.7f, 136.9f}, {-0.075f, 0.222f}},
    {"a4", "Peishi_shoushi_22", {-66.7f, 160.2f}, {-0.078f, 0.26f}},
    {"a5", "Peishi_shoushi_26", {-58.4f, 141.9f}, {-0.078f, 0.26f}},
    {"a6", "Peishi_shoushi_27", {-73.4f, 146.9f}, {-0.097f, 0.255f}},
    {"b1", "Peishi_shoushi_16", {-21.3f, 14.2f}, {-0.003f, 0.04f}},
    {"b2", "Peishi_shoushi_17", {-25.3f, 30.8f}, {-0.023f, 0.071f}},
    {"b3", "Peishi_shoushi_18", {1.9f, -5.5f}, {0.01f, -0.005f}},
    {"b4", "Peishi_shoushi_19", {-20.7f, 23.4f}, {-0.012f, 0.044f}},
    {"b5", "Peishi_shoushi_20", {-17.0f, 23.4f}, {-0.012f, 0.044f}},
    {"b6", "Peishi_shoushi_21", {-8.8f, 6.9f}, {-0.004f, 0.036f}},
}};

const Addon& AddonOf(const std::string& code) {
  const auto addon = std::ranges::find(TargetDict, code, &Addon::code);
  // A tray node with an unlisted name throws here, when it is dropped on the ring.
  if (addon == TargetDict.end()) throw std::runtime_error("no gem or band is called " + code);
  return *addon;
}

SpriteRef LoadSprite(std::string_view name) {
  return AssetbundleModule::LoadAsset<Sprite>(std::string(kAtlas).append("/").append(name));
}

void ChooseAtRandom(const std::string& kind, const Image& slot) {
  // The upper bound is exclusive: Range(1, 7) gives 1 to 6, so "a" becomes "a1" to "a6", all of
  // them listed.
  const std::string code = kind + std::to_string(Random().Range(1, kChoicesPerSlot + 1));
  Events().dispatch(HVGameEvent::CHANGE_RING_ADDON,
                    DKValue{code, Handle<RectTransform>(slot.GetRect())});
}

}  // namespace

void UIRingMaker::OnInit() {
  imgAddon1 = At<Image>("target/addon1");
  imgAddon2 = At<Image>("target/addon2");
  // The addons stay hidden until ChangeRingAddonHandle has given them a sprite.
  for (const char* path : {"flare_eff", "flow", "target/addon1", "target/addon2"}) {
    At(path).SetActive(false);
  }
  AddItems(At("addon1"), imgAddon1->GetRect());
  AddItems(At("addon2"), imgAddon2->GetRect());
  OnClick("btn_confirm", Bind(this, &UIRingMaker::Confirm));
  OnClick("btn_close", Bind(this, [this] { Close(); }));
}

void UIRingMaker::AddItems(const Node& container, RectTransform& slot) {
  for (const auto& item : container.Children()) {
    // The slot goes with every event of the item and must be the rect of imgAddon1 or imgAddon2,
    // because the handler tells the slots apart by it.
    item->Add<RingItem>(GetNode(), At("target"), slot);
  }
}

void UIRingMaker::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  // Must precede the random choices, which reach the panel only through this event.
  Events().addEventListener(HVGameEvent::CHANGE_RING_ADDON,
                            Bind(this, &UIRingMaker::ChangeRingAddonHandle));
  Analytics().EnterRingMaker();
  // Mutes the effects for the opening choices. This works because the handler runs within the
  // dispatch, before the flag is set again.
  ifEffect = false;
  ChooseAtRandom("a", *imgAddon1);
  ChooseAtRandom("b", *imgAddon2);
  ifEffect = true;
}

void UIRingMaker::OnClose() {
  Events().removeEventListener(HVGameEvent::CHANGE_RING_ADDON,
                               Bind(this, &UIRingMaker::ChangeRingAddonHandle));
  UIBase::OnClose();
}

void UIRingMaker::ChangeRingAddonHandle(const CEvent& event) {
  const auto [code, rect] = event.data<std::string, Handle<RectTransform>>();
  const Addon& addon = AddonOf(code);
  // The slot decides, not the letter of the code; any rect other than the first addon's counts as
  // the lower one.
  const bool isUpper = rect == &imgAddon1->GetRect();
  ValDict[isUpper ? 0 : 1] = addon.ringOffset;
  Image& image = isUpper ? *imgAddon1 : *imgAddon2;
  image.SetSprite(LoadSprite(addon.sprite));
  // Follows SetSprite because the size is taken from the new sprite.
  image.SetNativeSize();
  image.GetNode().SetActive(true);
  rect->SetAnchoredPosition(addon.slotPosition);

  if (!ifEffect) return;
  // Read after the slot has moved, so the effect plays where the new addon sits.
  const Vec3 position = rect->GetNode().Position();
  isUpper ? PlayFlowEffAtPos(position) : PlaySmokeEff(position);
}

void UIRingMaker::Confirm() {
  // OnShow has filled both slots, so there are two sprites and offsets to send even if the player
  // changed nothing.
  Events().dispatch(HVGameEvent::GENERATE_CUSTOM_RING, DKValue{imgAddon1->GetSprite(), ValDict[0],
                                                               imgAddon2->GetSprite(), ValDict[1]});
  Close();
}

void UIRingMaker::PlayFlowEffAtPos(Vec3 position) {
  PlaySound(kUiClickSound);
  PlayCopy("flow", position, Vec2(1), kFlowSeconds);
}

void UIRingMaker::PlaySmokeEff(Vec3 position, Vec2 scale) {
  PlayCopy("smoke_eff", position, scale, kPuffSeconds);
}

void UIRingMaker::PlayEffAtPos(Vec3 position) {
  PlaySound(kUiClickSound);
  PlayCopy("flare_eff", position, kFlareScale, kPuffSeconds);
}

void UIRingMaker::PlayCopy(std::string_view effect, Vec3 position, Vec2 scale, float seconds) {
  Node& copy = InstantiateCopy(At(effect));
  copy.SetParent(&GetNode());
  // Scale is local and so comes after the new parent. Activation comes last, so the effect starts
  // at its proper place and size.
  copy.SetLocalScale(scale);
  copy.SetPosition(position);
  copy.SetActive(true);
  // Bound to the copy and not to the panel, since it is the copy that has to go.
  WaitHandle::StartAfterSeconds(seconds, Bind(&copy, &Node::Destroy));
}

}  // namespace kivo
