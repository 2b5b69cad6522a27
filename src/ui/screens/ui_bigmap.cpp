/*
 * Runs the town map: buildings that lead into locations, and a sky that switches between day and
 * night. A click on a building goes by way of UILoading::FakeLoad to EnterScene, whose HIDE_BIGMAP
 * event comes back to the panel and parks it until SHOW_BIGMAP. The look follows IsDay(): it is
 * set at once when the map is shown, and tweened by a routine when the sun or moon is clicked.
 */
#include "ui/screens/ui_bigmap.h"

#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "host/audio/audio_module.h"
#include "host/events/event_dispatcher.h"
#include "host/progress/player_manager.h"
#include "host/tables/data_manager.h"
#include "interaction/units/required_row.h"
#include "ui/hud/d_kivo_interact.h"
#include "ui/panels/gui_module.h"
#include "ui/screens/ui_loading.h"
#include "ui/widgets/pointer_listeners.h"

namespace kivo {
namespace {

constexpr Vec3 kSunAtRest{600, 404.8f, 0};
// Both paths share kSunAtRest, as the start of setting and the end of rising, so a finished
// journey leaves the node where the next one begins.
const struct {
  std::vector<Vec3> setting = {kSunAtRest, {-28, 395, 0}, {-676, 325, 0}, {-1388, 195, 0}};
  std::vector<Vec3> rising = {{1400, 236, 0}, {980, 335, 0}, kSunAtRest};
} AnimRoadPath;

void EnterScene(int sceneId) {
  Events().dispatch(HVGameEvent::RESUME_KIVOSCENE);
  Gui().ShowPanel(UIPanelID::KivoInteract, DKivoInteract{sceneId});
  Events().dispatch(HVGameEvent::HIDE_BIGMAP);
  const auto& scene = RequiredRow(DataManager::Instance().p_kivoScene, sceneId);
  Audio().PlayBgm(scene.sceneBgmId, kMusicVolume);
}

}  // namespace

// The node's name must be a key of BuildingDict, as at() throws for any other. Building "3", for
// example, leads to 13.
BuildingItem::BuildingItem(Node& building) : sceneId_(BuildingDict.at(building.name)) {
  WhenClicked(building, Bind(this, &BuildingItem::BtnClickBuildingHandle));
}

void BuildingItem::BtnClickBuildingHandle() {
  // The count is shared by all buildings: the first click of the run enters directly, and later
  // ones go through adRoutine, even on a building not clicked before.
  if (enterTimes++ == 0) {
    EnterSceneHandle();
  } else {
    adRoutine.Start(this, Bind(this, &BuildingItem::EnterSceneHandle));
  }
}

void BuildingItem::EnterSceneHandle() {
  // The id is captured by value because the action runs only when the loading panel's wait is
  // over; it needs nothing from this item by then.
  UILoading::FakeLoad([sceneId = sceneId_] { EnterScene(sceneId); });
}

void UIBigmap::OnInit() {
  // Each item binds its own address in its constructor. A deque keeps its elements in place as it
  // grows at the end, where a vector would move them.
  for (const auto& building : At("buildings").Children()) Buildings.emplace_back(*building);
  layers_ = {{At<Image>("sky/day"), true},
             {At<Image>("sky/dcloud"), true},
             {At<Image>("sky/ncloud"), false}};
  // Besides the sky, the land and each building have a look for the night.
  GetNode().Walk([this](Node& node) {
    if (node.name == "night") layers_.push_back({node.At<Image>(), false});
  });
  OnClick("sunmoon", Bind(this, &UIBigmap::BtnSunMoonHandle));
  Events().addEventListener(HVGameEvent::HIDE_BIGMAP, Bind(this, &UIBigmap::HideBigmapHandle));
  Events().addEventListener(HVGameEvent::SHOW_BIGMAP, Bind(this, &UIBigmap::ShowBigmapHandle));
}

void UIBigmap::OnShow(const PanelArgs&) { ShowBigmapHandle(); }

void UIBigmap::ShowBigmapHandle() {
  PlaceOnScreen();
  LoadDaytimeStateImmediately();
}

// Sets without tweens the same end state that ChangeDaytime reaches: layer alphas, sun or moon,
// and the resting place. A change to one has to be matched in the other.
void UIBigmap::LoadDaytimeStateImmediately() {
  for (const Layer& layer : layers_) {
    layer.image->SetColor(Color().WithAlpha(layer.Alpha(IsDay())));
  }
  ShowSunOrMoon(IsDay());
  At<RectTransform>("sunmoon").SetAnchoredPosition(kSunAtRest);
}

void UIBigmap::ShowSunOrMoon(bool day) {
  At<CanvasGroup>("sunmoon/sun").SetAlpha(day ? 1 : 0);
  At<CanvasGroup>("sunmoon/moon").SetAlpha(day ? 0 : 1);
}

void UIBigmap::BtnSunMoonHandle() {
  // Clicks during a change are ignored, or a second set of tweens would pull at the same layers
  // and the same node.
  if (!daytimeChange_.IsRunning()) daytimeChange_ = Run(ChangeDaytime());
}

Routine UIBigmap::ChangeDaytime() {
  // Worked out before the events go out, since IsDay() may answer differently once they have been
  // handled. The rest of the routine relies on this copy.
  const bool day = !IsDay();
  Events().dispatch(EGameEvent::UPDATE_DAYTIME_STATE, day ? 1 : 0);
  Events().dispatch(EGameEvent::UPDATE_DAYTIME_LIGHT_INTENSITY);
  co_await NextFrame();

  for (const Layer& layer : layers_) {
    TweenAlpha(this, *layer.image, layer.Alpha(day), SKY_CHANGE_DURATION).SetEase(Ease::Linear);
  }
  // The share is a part of DAYTIME_CHANGE_DURATION: setting takes 3 * 0.6 = 1.8 seconds and rising
  // 3 * 0.2 = 0.6. The sky's fade of 1.5 seconds is thus over before the sun and moon change
  // places.
  const auto travel = [this](const std::vector<Vec3>& path, float share) {
    return TweenLocalPath(this, At("sunmoon"), path, DAYTIME_CHANGE_DURATION * share,
                          PathType::CatmullRom);
  };
  // Runs at the far left end of the setting path. The node then jumps from x -1388 to 1400, so
  // that the other body comes up from the right.
  const auto changeOver = [this, day] {
    ShowSunOrMoon(day);
    At("sunmoon").SetLocalPosition(AnimRoadPath.rising.front());
  };
  // Waiting for the journey keeps the routine running, and with it the guard in BtnSunMoonHandle.
  const Tween journey =
      Tween::Sequence(this)
          .Append(travel(AnimRoadPath.setting, CHANGE_TIME_RATIO).OnComplete(changeOver))
          .Append(travel(AnimRoadPath.rising, SHOW_TIME_RATIO).SetEase(Ease::OutCubic));
  while (journey.IsRunning()) co_await NextFrame();
}

}  // namespace kivo
