/*
 * Switches between scenes and keeps the table of units, on requests that arrive as events. A
 * change passes an advert, a reset of the current scene and the loading panel before ChangeToScene
 * parks the old scene and builds or brings back the new one. The vectors and maps of unique
 * pointers own scenes and units, while CurScene, KivoSceneDict and AllUnitDict hold handles. Init
 * must come before the first change, which dereferences the roots and the save profile.
 */
#include "interaction/manager/kivo_interact_manager.h"

#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/input/gestures.h"
#include "engine/resources/template.h"
#include "host/ads/ads_module.h"
#include "host/save/save_data_handler.h"
#include "host/tables/data_manager.h"
#include "host/util/frame_helper.h"
#include "interaction/decorators/unpacked_listener.h"
#include "interaction/manager/interaction_ui.h"
#include "interaction/units/required_row.h"

namespace kivo {

KivoInteractManager& Interaction() { return KivoInteractManager::Instance(); }

KivoInteractManager::KivoInteractManager()
    : CamBorderCheckRange(VIEWPORT_BORDER_THRESHOULD,
                          Screen::Size().x - VIEWPORT_BORDER_THRESHOULD) {
  AddEvents();
}

KivoInteractManager::~KivoInteractManager() = default;

// Events are heard from construction on, possibly before Init, so the handlers that show, hide or
// move something test its handle first.
void KivoInteractManager::AddEvents() {
  const auto listen = [this](EventId id, auto handler) {
    ListenUnpacked(this, id, Bind(this, handler));
  };
  using enum EGameEvent;
  using Self = KivoInteractManager;
  listen(CHANGE_KIVOSCENE, &Self::OnChangeSceneHandle);
  listen(UPDATE_CURRENT_KIVOSCENE_STATE, &Self::UpdateCurrentSceneShowState);
  listen(UPDATE_KIVOROOT_STATE, &Self::UpdateKivoSceneState);
  listen(RESET_CURRENT_SCENE_STATE, &Self::ResetSceneStateHandle);
  listen(KIVOSCENE_MOVE_UP, &Self::SceneMoveUpHandle);
  listen(KIVOSCENE_MOVE_DOWN, &Self::SceneMoveDownHandle);
  listen(RESET_KIVOSCENE_STATE, &Self::ResetKivoSceneHandle);
  listen(HVGameEvent::SUSPEND_KIVOSCENE, &Self::SuspendSceneHandle);
  listen(HVGameEvent::RESUME_KIVOSCENE, &Self::ResumeSceneHandle);
}

void KivoInteractManager::UpdateCurrentSceneShowState(bool shown) {
  if (CurScene) CurScene->KivoScene().SetActive(shown);
}

// Unlike UpdateCurrentSceneShowState, this also mutes fingers: the touch and swipe handlers test
// the flag, which is set even without a root.
void KivoInteractManager::UpdateKivoSceneState(bool shown) {
  if (KivoRoot) KivoRoot->SetActive(shown);
  curSceneShowState = shown;
}

void KivoInteractManager::ResetSceneStateHandle(Handle<AbsKivoScene> scene) {
  if (!scene) return;
  // A reset may dispose units, or make new ones.
  for (const Handle<IKivoUnit>& unit : scene->SceneUnitDict().Values()) {
    if (unit.IsLive()) Guarded([&] { unit->StateReset(); });
  }
}

void KivoInteractManager::ResetKivoSceneHandle() {
  if (CurScene) CurScene->KivoScene().SetLocalPosition(OriginSceneOffset);
}

void KivoInteractManager::SuspendSceneHandle() {
  if (SceneRoot) SceneRoot->SetActive(false);
}

void KivoInteractManager::ResumeSceneHandle() {
  if (SceneRoot) SceneRoot->SetActive(true);
}

void KivoInteractManager::Init() {
  if (KivoCam) return;
  if (!KivoRoot) KivoRoot = Instantiate(KIVOROOT_BUNDLE_PATH);
  FindPrototypes(*KivoRoot);
  SceneRoot = KivoRoot->At("SceenRoot");
  HideSceneRoot = KivoRoot->At("HideSceneRoot");
  KivoCam = KivoRoot->At<Camera>("KivoCam");
  OriginCamOffsetY = KivoCam->GetNode().LocalPosition().y;

  // StepCamera dereferences KivoCam without a test, so the camera must be found first.
  FrameHelper::Instance().OnUpdate.Add(Bind(this, &KivoInteractManager::StepCamera));
  Gestures::Instance().SetCamera(KivoCam.Get());
  AddGestureEvents();
  LoadSaveProfile();
}

void KivoInteractManager::LoadSaveProfile() {
  // Scenes keep pointers to the records in this profile, so it must exist before the first
  // LoadScene and outlive the scenes.
  SaveProfile = std::make_unique<QXKivoSaveData>(
      QXSaveDataHandlerImpl::Instance().LoadDataFromFile().value_or(QXKivoSaveData()));
}

void KivoInteractManager::Dispose() {
  Retire();
  if (CurScene) CurScene->Dispose();
  CurScene = nullptr;
  OnDispose();
  DestroySmokesAndStars();
}

void KivoInteractManager::ChangeToScene(int sceneId) {
  if (!CurScene || CurScene->SceneId() != sceneId) {
    // The row and its type are checked before the first side effect, so a bad id leaves the
    // current scene showing.
    const kivoSceneItem& row = RequiredRow(DataManager::Instance().p_kivoScene, sceneId);
    if (EKivoSceneType{row.sceneType} != EKivoSceneType::Normal) {
      throw std::runtime_error(fmt::format("scene {}: its sceneType has no class", sceneId));
    }
    Events().dispatch(EGameEvent::FORCE_TO_HIDE_ROLE_PANEL);
    if (CurScene) ParkCurScene(sceneId);

    ++LoadSceneTimes;
    if (const Handle<AbsKivoScene> kept = KivoSceneDict.Get(sceneId)) {
      CurScene = kept;
      CurScene->KivoScene().SetParent(&*SceneRoot);
      SetParked(*CurScene, false);
    } else {
      LoadScene(row);
    }
    // All scenes share one camera, so a kept scene needs its limits and start position set again
    // too.
    FitCamera();
  }
  // Sent even if the scene was already current; in that case nothing is parked or counted.
  Events().dispatch(EGameEvent::ON_SCENE_LOAD_FINISH, sceneId);
}

void KivoInteractManager::ParkCurScene(int nextSceneId) {
  Node& root = CurScene->KivoScene();
  root.SetLocalPosition(OriginSceneOffset);
  root.SetParent(&*HideSceneRoot);
  Events().dispatch(EGameEvent::ON_SCENE_START_TO_HIDE, DKValue{CurScene->SceneId(), nextSceneId});
  // SetParked lists the scene's behaviours when called, so units that a handler of the event above
  // adds are included.
  SetParked(*CurScene, true);
}

void KivoInteractManager::LoadScene(const kivoSceneItem& row) {
  scenes_.push_back(std::make_unique<NormalKivoScene>(*SceneRoot, *SaveProfile, row));
  CurScene = scenes_.back().get();
  CurScene->LoadSceneData();
  // Default places are looked up among existing units, so LoadSceneData has to build those first.
  CurScene->LoadSceneDefaultRoleData();
  KivoSceneDict[row.id] = CurScene;
}

void KivoInteractManager::OnChangeSceneHandle(int sceneId) {
  // A request made while a change is under way is dropped, not queued. The flag stays set until
  // the loading panel runs its handle.
  if (std::exchange(ifChangingScene, true)) return;
  const auto afterAdvert = [this, sceneId](AdsModule::EAdState) {
    Events().dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, CurScene);
    IInteractionUi::Current().FakeLoad([this, sceneId] {
      Guarded([&] { ChangeToScene(sceneId); });
      ifChangingScene = false;
    });
  };
  // A request that meets another one is never answered, and would block all later changes.
  if (Ads().ifCurExsistInterstitalProcess()) return afterAdvert(AdsModule::EAdState::Fail);
  StartRoutine(this, Ads().ReqInterstitialAdRoutine(Bind(this, afterAdvert)));
}

IKivoUnit& KivoInteractManager::Adopt(std::unique_ptr<IKivoUnit> unit) {
  IKivoUnit& adopted = *unit;
  AllUnitDict[adopted.UnitIndex()] = adopted;
  units_[adopted.UnitIndex()] = std::move(unit);
  return adopted;
}

void KivoInteractManager::DisposeUnit(KivoIndex index) {
  // Taking the entry out first makes a nested call for the same index, made while the unit is
  // being disposed, return at once.
  auto entry = units_.extract(index);
  if (!entry) return;
  std::unique_ptr<IKivoUnit> unit = std::move(entry.mapped());
  if (IKivoScene* scene = unit->UnitInScene()) scene->SceneUnitDict().Remove(index);
  AllUnitDict.Remove(index);
  if (!unit->ifDisposed()) Guarded([&] { unit->Dispose(); });
  // Callers further up the stack may still be inside this unit, so its memory outlasts the call.
  FreeAtEndOfFrame(std::move(unit));
}

// Needs a current scene.
int KivoInteractManager::TopOrder() const { return CurScene->RenderOrder().OrderMax; }

}  // namespace kivo
