/*
 * Finds locations, rows and units by name and plays fingers on the screen. World points become
 * pixels when a finger is pressed or moved, and each finger's last pixel position is kept until it
 * is lifted. Every gesture steps the frame loop, so the game has handled it by the time the call
 * returns.
 */
#include "support/location_test.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/draw/camera.h"
#include "engine/input/fingers.h"
#include "engine/physics/collider.h"
#include "host/tables/data_manager.h"
#include "interaction/units/kivo_interact_utils.h"
#include "ui/hud/d_kivo_interact.h"
#include "ui/panels/gui_module.h"

namespace kivo {
namespace {

constexpr int kFramesPerMove = 6;

bool GoesBy(const kivoUnitItem& row, std::string_view name) {
  // The slash keeps matches to whole segments: "lamp" finds "hotel/lamp" but not "hotel/headlamp".
  return row.unitName == name || row.unitName.ends_with(fmt::format("/{}", name));
}

[[noreturn]] void ThrowMissing(std::string_view name) {
  throw std::runtime_error(fmt::format("there is no {}", name));
}

}  // namespace

AbsKivoScene& LocationTest::Enter(std::string_view location) {
  for (const auto& [id, row] : DataManager::Instance().p_kivoScene.Dict) {
    // Slashes around both names let a location match any whole folder of the path, but never part
    // of a folder's name.
    if (fmt::format("/{}/", row.sceneName).find(fmt::format("/{}/", location)) == location.npos) {
      continue;
    }
    // The first visit has to open the panel, and later ones change the scene within it.
    if (Gui().IsOnStack(UIPanelID::KivoInteract)) {
      Interaction().ChangeToScene(id);
    } else {
      Gui().ShowPanel(UIPanelID::KivoInteract, DKivoInteract{id});
    }
    StepFrames();
    return *Interaction().CurScene;
  }
  ThrowMissing(location);
}

void LocationTest::LookAt(float x) {
  Node& camera = Interaction().KivoCam->GetNode();
  camera.SetLocalPosition(Vec2(x, camera.LocalPosition().y));
  // The target moves along with the camera, so the next frame has no old one to head for.
  Interaction().TargetCamPosX = x;
  StepFrames();
}

kivoUnitItem& LocationTest::Row(std::string_view name) {
  for (auto& [id, row] : DataManager::Instance().p_kivoUnit.Dict) {
    if (GoesBy(row, name)) return row;
  }
  ThrowMissing(name);
}

IKivoUnit& LocationTest::Unit(std::string_view name) {
  for (const auto& [index, unit] : Interaction().CurScene->SceneUnitDict()) {
    // Handles to units that are gone can still be in the dictionary, so each is checked before its
    // row is read.
    if (unit.IsLive() && GoesBy(unit->KivoUnitCfg(), name)) return *unit;
  }
  ThrowMissing(name);
}

IKivoUnit& LocationTest::Spawn(std::string_view name, Vec2 position) {
  AbsKivoScene& scene = *Interaction().CurScene;
  IKivoUnit& unit = KivoInteractUtils::SpawnUnit(Row(name).id, scene);
  unit.Root().SetLocalPosition(Vec3(position, 0));
  unit.ReOrder(scene.RenderOrder().OrderMax, true);
  return unit;
}

Vec2 LocationTest::MiddleOf(const Node& node) {
  const auto* collider = node.GetInChildren<Collider2D>();
  if (!collider) ThrowMissing("collider on " + node.Path());
  return collider->Bounds().Centre();
}

void LocationTest::Press(Vec2 point, int finger) {
  fingers_[finger] = Interaction().KivoCam->WorldToScreenPoint(point);
  Fingers::Press(finger, fingers_[finger]);
  StepFrames();
}

void LocationTest::MoveTo(Vec2 point, int finger) {
  // A finger that is not down has no entry, and at() throws.
  const Vec2 from = fingers_.at(finger);
  const Vec2 to = fingers_[finger] = Interaction().KivoCam->WorldToScreenPoint(point);
  for (int frame = 1; frame <= kFramesPerMove; ++frame) {
    // The steps go from 1/6 to 6/6 of the way, so the last lands exactly on the target.
    Fingers::Move(finger, Lerp(from, to, static_cast<float>(frame) / kFramesPerMove));
    StepFrames();
  }
}

void LocationTest::Lift(int finger) {
  Fingers::Lift(finger, fingers_.at(finger));
  fingers_.erase(finger);
  StepFrames();
}

void LocationTest::Tap(Vec2 point) {
  Press(point);
  Lift();
}

void LocationTest::Drag(Vec2 from, Vec2 to) {
  Press(from);
  MoveTo(to);
  Lift();
}

}  // namespace kivo
