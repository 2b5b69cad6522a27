/*
 * Runs the HUD around a location: it enters the scene, reacts to its loading and hiding, and
 * handles the back and hint buttons. KivoInteractRoutine fills the drawer and asks for the scene;
 * OnSceneLoadedHandle then starts music and welcome and puts the characters in their places. Back
 * goes through an advert request to LeaveScene, which resets the location and leads to the map or,
 * from the hidden room, to the cathedral. Listeners are added once in OnInit and are not removed
 * by OnClose.
 */
#include "ui/hud/ui_kivo_interact.h"

#include <algorithm>
#include "engine/input/fingers.h"

#include "host/audio/audio_module.h"
#include "host/events/event_dispatcher.h"
#include "host/game_core.h"
#include "host/modules/analytics_module.h"
#include "host/modules/mono_handle.h"
#include "host/native/routine_utils.h"
#include "host/progress/puzzle_manager.h"
#include "host/tables/rows.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "ui/hud/collect_flight.h"
#include "ui/hud/puzzle_bag.h"
#include "ui/hud/role_drawer.h"
#include "ui/panels/gui_module.h"
#include "ui/screens/ui_loading.h"

namespace kivo {
namespace {

constexpr int kHiddenRoom = 17;
constexpr int kSceneLoadsToRatingPrompt = 2;
constexpr int kHintPressesPerAdvert = 4;
constexpr std::string_view kHintButton = "tr/btn_tip";

bool WasSpoken(int voiceId) {
  return std::ranges::count(GameCore::Instance().MonoHandle().OnceAudios, voiceId) > 0;
}

void AllowVoices(bool allowed) {
  Events().dispatch(EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE, allowed);
}

// No other voice line may talk over the welcome.
void SpeakWelcome(int voiceId) {
  if (WasSpoken(voiceId)) return;
  // Bound to Forever and not to the panel, so the other voices are allowed again even if the HUD
  // is gone when the line ends.
  const AudioFinishHandle finished = Bind(Forever(), [] { AllowVoices(true); });
  Events().dispatch(EGameEvent::GAME_COMMON_AUDIO_EVENT_WITH_FINISHHANDLE,
                    DKValue{voiceId, finished});
  // A line that did not start would never allow the others again.
  if (WasSpoken(voiceId)) AllowVoices(false);
}

void ReturnToMap() {
  Events().dispatch(HVGameEvent::SUSPEND_KIVOSCENE);
  Gui().ClosePanel(UIKivoInteract::kId, EUIpanelCloseType::Default);
  Audio().PlayBgm(kTitleMusic, kMusicVolume);
}

}  // namespace

UIKivoInteract::UIKivoInteract() = default;
UIKivoInteract::~UIKivoInteract() = default;

void UIKivoInteract::OnInit() {
  // The drawer and the bag must exist before AddEvent, because the event handlers use them
  // unchecked.
  drawer_ = std::make_unique<RoleDrawer>(At("b"));
  bag_ = std::make_unique<PuzzleBag>(At("l"), At("effects"));
  OnClick("tl/btn_back", Bind(this, &UIKivoInteract::BtnBackClickHandle));
  OnClick(kHintButton, Bind(this, &UIKivoInteract::BtnTipsHandle));
  // Decides only the state at loading. If the puzzle is solved later, SelectPuzzleBtnHandle hides
  // the button.
  At(kHintButton).SetActive(!PuzzleDone(EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED));
  AddEvent();
}

void UIKivoInteract::AddEvent() {
  Events().addEventListener(EGameEvent::ON_SCENE_START_TO_HIDE,
                            Bind(this, &UIKivoInteract::OnSwitchSceneHandle));
  Events().addEventListener(EGameEvent::ON_SCENE_LOAD_FINISH,
                            Bind(this, &UIKivoInteract::OnSceneLoadedHandle));
  Events().addEventListener(HVGameEvent::UPDATE_CATHEDRAL_CAGE_STATE,
                            Bind(this, &UIKivoInteract::SelectPuzzleBtnHandle));
}

void UIKivoInteract::SelectPuzzleBtnHandle() { At(kHintButton).SetActive(false); }

void UIKivoInteract::OnClose() {
  UIBase::OnClose();
  bag_->StopAutoClose();
  // A request that never reported no longer holds back adverts on the next visit.
  ifPuzzleAdRecorded = false;
}

void UIKivoInteract::OnDispose() {
  UIBase::OnDispose();
  drawer_->Dispose();
  bag_->Retire();
}

Routine UIKivoInteract::KivoInteractRoutine() {
  Interaction().Init();
  // Must come before the scene change: OnSceneLoadedHandle looks up the scene's characters among
  // the strip's icons, and would find none in an empty strip.
  drawer_->InitRoles();
  Events().dispatch(EGameEvent::UPDATE_KIVOROOT_STATE, true);
  Interaction().ChangeToScene(WinData.kivoSceneId);
  bag_->InitPuzzleBags();
  drawer_->HideRoles();
  // Nothing is awaited, so the steps above run in one go; this line is what makes the function a
  // coroutine.
  co_return;
}

void UIKivoInteract::OnSceneLoadedHandle() {
  AbsKivoScene& scene = *Interaction().CurScene;
  const kivoSceneItem& row = scene.KivoSceneCfg();
  Analytics().EnterScene(row.sceneName);
  // Tests for equality, so a higher count does not bring the prompt up again.
  if (Interaction().LoadSceneTimes == kSceneLoadsToRatingPrompt) RoutineUtils::ShowHighPraise();
  Audio().PlayBgm(row.sceneBgmId, kMusicVolume);
  SpeakWelcome(row.firstEnterAudio);
  drawer_->Strip().LoadCurSceneRoleOriginData(scene);
  drawer_->ifBtnSwitchValid = true;
}

void UIKivoInteract::OnSwitchSceneHandle() {
  if (drawer_->SwitchState() == ESwitchState::On) drawer_->ChangeSwitchState(ESwitchState::Off);
  // Relies on CurScene still being the location that is being left when the event arrives.
  Analytics().ExitScene(Interaction().CurScene->KivoSceneCfg().sceneName);
}

void UIKivoInteract::BtnBackClickHandle() {
  // LeaveScene runs when the request reports, which may be well after the click, so it checks the
  // state of the HUD afresh.
  adRoutine.Start(this, Bind(this, &UIKivoInteract::LeaveScene));
}

void UIKivoInteract::LeaveScene() {
  // Another finger has been quicker, with a pop-up or a way into another place.
  if (Gui().CurShowPanelID() != kId) return;
  const Handle<AbsKivoScene> scene = Interaction().CurScene;
  // Scene 17 leads back to scene 11; every other scene leads to the map.
  const bool toMap = scene->SceneId() != kHiddenRoom;
  if (toMap) {
    Events().dispatch(HVGameEvent::SHOW_BIGMAP);
    Events().dispatch(EGameEvent::FORCE_TO_HIDE_ROLE_PANEL);
    bag_->Close();
  }
  // After the drawer has taken back a character that is being hauled, and before the reset: what is
  // put down later could start a sound that nothing stops.
  Fingers::LiftAllNow();
  Events().dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, scene);
  // The lambda holds its own copy of toMap, since it may run after this function has returned and
  // the current scene has changed.
  UILoading::FakeLoad([toMap] { toMap ? ReturnToMap() : Interaction().ChangeToScene(ROOT_SCENE); });
}

void UIKivoInteract::BtnTipsHandle() {
  // The count is static and goes on across visits. Press 4 asks for an advert; if press 5 comes
  // before it reports, the request is stopped and the book opens. The flag then stays set, so
  // press 8 opens the book without an advert too.
  if (++PuzzleBtnTimes % kHintPressesPerAdvert == 0 && !ifPuzzleAdRecorded) {
    ifPuzzleAdRecorded = true;
    puzzleAdRoutine.Start(this, Bind(this, [this] {
                            ifPuzzleAdRecorded = false;
                            OpenHintBook();
                          }));
  } else {
    // A request given up, or one that never reports, keeps this button free of adverts until the
    // location is left.
    puzzleAdRoutine.Stop();
    OpenHintBook();
  }
}

void UIKivoInteract::OpenHintBook() { Gui().ShowPanel(UIPanelID::PuzzleSelect); }

void UIKivoInteract::PlayFlowEff(Vec2 pos, Action finish) {
  StartCollectFlight(At("AdaptedObjects/flow_eff"), At("effects"), pos, std::move(finish));
}

// Goes through a Handle because dereferencing an empty one throws, whereas a null pointer would be
// undefined behaviour.
UIKivoInteract& Hud() { return *Handle<UIKivoInteract>(Gui().GetExistedPanel<UIKivoInteract>()); }

}  // namespace kivo
