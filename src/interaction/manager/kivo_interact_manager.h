#pragma once

#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/core/signal.h"
#include "host/util/singleton.h"
#include "interaction/manager/effect_clones.h"
#include "interaction/scenes/abs_kivo_scene.h"

namespace kivo {

struct Gesture;

using KivoTouchStartEventDelegate = Delegate<void(KivoGesture&)>;
using KivoClickDelegate = Delegate<void(KivoGesture&)>;
using KivoDragEventDelegate = Delegate<void(KivoGesture&)>;

// The hub of the interactive world. It owns the scenes and the units, moves the scene camera, and
// turns touches into gestures on units.
class KivoInteractManager final : public EffectClones, public Singleton<KivoInteractManager> {
 public:
  static constexpr std::string_view KIVOROOT_BUNDLE_PATH = "common/KivoRoot";
  static constexpr Vec3 OriginSceneOffset{0, 0, 10};

  static constexpr float CAM_MOVE_SMOOTH_TIME = 0.15f;
  static constexpr float CAM_MOVE_RATIO = 0.12f;  // World units of camera for a pixel of finger.
  static constexpr float DRAG_OUTOFBORDER_RANGE = 1.2f;
  static constexpr float VIEWPORT_BORDER_THRESHOULD = 300;
  static constexpr float CAM_INBORDER_MOVE_VELOCITY = 0.03f;
  static constexpr float CAM_INBORDER_ACCELERATE = 0.25f;

  KivoInteractManager();
  ~KivoInteractManager() override;

  // Builds the root object and starts to hear touches. Later calls do nothing.
  void Init();
  // Stops listening, and disposes the current scene.
  void Dispose();
  Signal<> OnDispose;

  // Scenes

  // Shows the scene of that row, which is built on its first request and kept from then on.
  // Throws, with nothing changed, if there is no such row.
  void ChangeToScene(int sceneId);

  OrderedMap<int, Handle<AbsKivoScene>> KivoSceneDict;
  Handle<AbsKivoScene> CurScene;
  Handle<Node> KivoRoot;
  Handle<Node> SceneRoot;
  Handle<Node> HideSceneRoot;
  // How often a scene has been built or brought back.
  int LoadSceneTimes = 0;

  // Units

  // Takes over a finished chain and enters it in AllUnitDict.
  IKivoUnit& Adopt(std::unique_ptr<IKivoUnit> unit);
  // Disposes the whole chain and takes it out of the tables; nothing if that has been done.
  void DisposeUnit(KivoIndex index);
  void DiposeUnit(IKivoUnit& unit) { DisposeUnit(unit.UnitIndex()); }

  // Every live unit, in a scene or not.
  UnitDict AllUnitDict;

  // Camera

  // Aims the camera by a finger's movement in pixels, and keeps it `offset` inside its range.
  void MoveCamera(Vec2 delta, float offset);
  // Raises the view above the character drawer, or lowers it again.
  void MoveKivoScene(bool up);
  // Pixels to a world unit.
  float DragMoveRatio() const;
  // How far MoveKivoScene raises the view.
  float SceneMoveOffset() const;

  Handle<Camera> KivoCam;
  // A unit that is dragged outside this range of screen x scrolls the view.
  Vec2 CamBorderCheckRange{};
  // The limits of the camera's x: as the scene's row gives them, and fitted to this screen.
  Vec2 CameraMoveRange{};
  Vec2 CameraAdaptRealRange{};
  float TargetCamPosX = 0;
  // How far the view is raised.
  float MoveOffset = 0;

  // Touches. Every listener hears every touch, and tells for itself whether it is meant.

  Signal<KivoGesture&> TouchStartEvent;
  // Ends every touch that began on a collider, also after a drag.
  Signal<KivoGesture&> ClickEvent;
  Signal<KivoGesture&> DragStartEvent;
  Signal<KivoGesture&> DraggingEvent;
  Signal<KivoGesture&> DragEndEvent;

  // Each finger's latest touch.
  std::map<int, KivoGesture> GestureDict;

  // The units of the current scene that a touch at that pixel would pick, best first.
  std::vector<UnitHit> PickAt(Vec2 screenPos) const;

 private:
  void AddEvents();
  void LoadSaveProfile();
  void LoadScene(const kivoSceneItem& row);
  void ParkCurScene(int nextSceneId);
  // Whether the behaviours of the scene's units hear fingers and frames.
  void SetParked(AbsKivoScene& scene, bool parked);
  int TopOrder() const override;

  void OnChangeSceneHandle(int sceneId);
  void UpdateCurrentSceneShowState(bool shown);
  void UpdateKivoSceneState(bool shown);
  void ResetSceneStateHandle(Handle<AbsKivoScene> scene);
  void SceneMoveUpHandle() { MoveKivoScene(true); }
  void SceneMoveDownHandle() { MoveKivoScene(false); }
  void ResetKivoSceneHandle();
  void SuspendSceneHandle();
  void ResumeSceneHandle();

  void StepCamera();
  void FitCamera();
  void OnSwipping(const Gesture& report);
  void OnSwipeEnd(const Gesture& report);

  void AddGestureEvents();
  void OnTouchStart(const Gesture& report);
  void OnTouchUp(const Gesture& report);
  void OnDragStart(const Gesture& report);
  void OnDragging(const Gesture& report);
  void OnDragEnd(const Gesture& report);
  // Raises a drag event for a live touch. Answers whether that touch moves the camera instead.
  bool RaiseDrag(const Signal<KivoGesture&>& event, const Gesture& report);

  std::vector<std::unique_ptr<AbsKivoScene>> scenes_;
  std::map<KivoIndex, std::unique_ptr<IKivoUnit>> units_;
  std::unique_ptr<QXKivoSaveData> SaveProfile;
  bool ifChangingScene = false;
  bool curSceneShowState = true;  // While false, fingers do nothing.

  Vec3 tmpCamPos{};  // Where the camera stood at its last step.
  float CameraMoveVelocity = 0.1f;
  float OriginCamOffsetY = 0;
  Tween SceneTweener;

  std::set<int> liveFingers_;
};

// Short for KivoInteractManager::Instance().
KivoInteractManager& Interaction();

}  // namespace kivo
