/*
 * Checks the life of a scene: entering, parking and coming back, the events on the way, the layout
 * save, the render orders and the camera range. Enter shows a scene and parks the one before,
 * whose units stay built but silent. The order tests make a unit larger with AddRenderers and then
 * call ReorderAll, since adding renderers does not move other units by itself. Expected orders
 * come from the playroom's five units as they are first numbered.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "host/events/event_dispatcher.h"
#include "host/tables/rows.h"
#include "host/util/frame_helper.h"
#include "interaction/manager/interaction_ui.h"
#include "interaction/units/unit_save_data.h"
#include "probe.h"

namespace kivo {
namespace {

using testing::ElementsAre;

constexpr int kPlayroom = 901;
constexpr int kAttic = 902;

using SceneTest = LocationTest;

void AddRenderers(IKivoUnit& unit, int count) {
  for (int i = 0; i < count; ++i) Node::Create("extra", &unit.Root()).Add<SpriteRenderer>();
}

TEST_F(SceneTest, AParkedSceneHearsNoFingerNorFrameUntilItIsBack) {
  Enter("playroom");
  std::vector<std::string> heard;
  const auto listen = [&](const Object* owner, std::string name) {
    Interaction().DraggingEvent.Add(
        Bind(owner, [&heard, name](KivoGesture&) { heard.push_back(name + " drag"); }));
    FrameHelper::Instance().OnUpdate.Add(
        Bind(owner, [&heard, name] { heard.push_back(name + " frame"); }));
  };
  // Plain objects belong to no scene, so they hear everything. Placed around the brick, they also
  // show that it gets its old place in the order back.
  const Object first, last;
  listen(&first, "first");
  listen(&Unit("front_brick"), "brick");
  listen(&last, "last");
  const auto dragAndStep = [&] {
    heard.clear();
    KivoGesture gesture;
    Interaction().DraggingEvent(gesture);
    StepFrames();
    return std::exchange(heard, {});
  };

  Enter("attic");
  EXPECT_THAT(dragAndStep(), ElementsAre("first drag", "last drag", "first frame", "last frame"));
  Enter("playroom");
  EXPECT_THAT(dragAndStep(), ElementsAre("first drag", "brick drag", "last drag", "first frame",
                                         "brick frame", "last frame"));
}

TEST_F(SceneTest, ChangesRaiseTheirEventsInOrderAndKeepWhatWasBuilt) {
  std::vector<int> heard;
  for (const EventId id : {EGameEvent::ON_SCENE_LOAD_FINISH, EGameEvent::ON_SCENE_START_TO_HIDE,
                           EGameEvent::FORCE_TO_HIDE_ROLE_PANEL}) {
    Events().addEventListener(id, Bind(Forever(), [&heard, id] { heard.push_back(id.value); }));
  }
  AbsKivoScene& playroom = Enter("playroom");
  Node& brick = Unit("front_brick").Root();
  brick.SetPosition(Vec2(1, 2));
  LookAt(5);
  Enter("playroom");
  // Entering the scene that is already shown raises just the last event again and leaves the
  // camera alone, while a change to another scene raises all three.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre(44, 40, 40));
  EXPECT_EQ(Interaction().TargetCamPosX, 5);

  Enter("attic");
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre(44, 43, 40));
  EXPECT_FALSE(brick.IsActiveInHierarchy());

  EXPECT_EQ(&Enter("playroom"), &playroom);
  EXPECT_TRUE(brick.IsActiveInHierarchy());
  EXPECT_EQ(brick.Position(), Vec3(1, 2, 10));
  // Coming back from another scene puts the camera target back to 0, unlike entering the same
  // scene twice.
  EXPECT_EQ(Interaction().TargetCamPosX, 0);
  // Playroom, attic and playroom again. The repeated entry does not count.
  EXPECT_EQ(Interaction().LoadSceneTimes, 3);

  EXPECT_ANY_THROW(Interaction().ChangeToScene(404));
  // An unknown scene throws before the current one is hidden.
  EXPECT_TRUE(brick.IsActiveInHierarchy());
}

TEST_F(SceneTest, AChangeByEventIgnoresOthersUntilItHasRun) {
  struct SlowPanels : IInteractionUi {
    void MoveUiCamera(Vec3) override {}
    float CanvasScale() const override { return 0.01f; }
    // Keeps the action instead of running it, so the change stays pending until the test finishes
    // it.
    void FakeLoad(Action finish) override { loads.push_back(finish); }
    std::vector<Action> loads;
  };
  auto panels = std::make_unique<SlowPanels>();
  // Taken before the panels are moved into Plug. The move passes on the pointer but not the
  // object, so the reference stays good.
  std::vector<Action>& loads = panels->loads;
  IInteractionUi::Plug(std::move(panels));
  Enter("playroom");

  for (const int wanted : {kAttic, kPlayroom}) {
    Events().dispatch(EGameEvent::CHANGE_KIVOSCENE, wanted);
    // Scene 404 does not exist, and asking for it must not add a second load while the first is
    // pending.
    Events().dispatch(EGameEvent::CHANGE_KIVOSCENE, 404);
    StepSeconds(10);
    ASSERT_EQ(loads.size(), 1u);
    // Empties the list before running the action, so that the next round counts from zero. That
    // round also shows that requests are accepted again.
    std::exchange(loads, {}).front()();
    EXPECT_EQ(Interaction().CurScene->SceneId(), wanted);
  }
}

TEST_F(SceneTest, AUnitMakesARecordOfTheLayoutSave) {
  Enter("playroom");
  IKivoUnit& brick = Unit("front_brick");
  brick.Root().SetLocalPosition(Vec3(1, -2.5f, 0));
  brick.Root().SetLocalRotation(30);
  brick.Root().SetLocalScale({0.5f, 2});
  const KivoUnitSaveData record = CreateSaveDataFromUnit(brick);
  // Numbers are written with two decimals. The rotation is the third number of its text, and the
  // scale, which has two parts, gets 1.00 as its third.
  EXPECT_THAT(record,
              testing::FieldsAre(brick.UnitIndex().InstanceID, brick.ConfigId(), kPlayroom,
                                 "1.00;-2.50;0.00", "0.00;0.00;30.00", "0.50;2.00;1.00", 0, 0));
}

TEST_F(SceneTest, UnitsTakePlaceAndScaleFromTheirRowsWhateverTheLayoutSaveSays) {
  const int id = Row("tower").id;
  WriteSave("KivoSave.dat",
            R"({"Datas":[{"UnitPos":"9;9;0","UnitID":)" + std::to_string(id) + "}]}");
  // Shows that the save was read, so the checks below cannot pass just because the file went
  // unnoticed.
  EXPECT_TRUE(Enter("playroom").HasSaveData(id));

  const IKivoUnit& tower = Unit("tower");
  EXPECT_EQ(tower.Root().LocalPosition(), Vec3(4, 0, 0));
  EXPECT_EQ(tower.Root().LocalScale(), Vec2(2, 2));
  EXPECT_EQ(tower.DropNodeOffset(), Vec2(0, -1));
  EXPECT_EQ(Unit("front_brick").SortNodeOffset(), Vec2(0, 0));
}

TEST_F(SceneTest, AGrowingUnitPushesOnlyTheLiveUnitsAboveIt) {
  AbsKivoScene& scene = Enter("playroom");
  IKivoUnit& back = Unit("back_brick");
  const auto starts = [](std::initializer_list<const char*> names) {
    std::vector<int> orders;
    for (const char* name : names) orders.push_back(Unit(name).RenderOrder().OrderMin);
    return orders;
  };
  EXPECT_THAT(starts({"back_brick", "tower", "front_brick", "left_brick", "right_brick"}),
              ElementsAre(2, 4, 7, 9, 11));
  EXPECT_EQ(scene.RenderOrder(), (KivoRenderOrder{1, 12}));

  AddRenderers(back, 1);
  scene.ReorderAll(&back);
  // One renderer more does not push the next unit, so the starts stay as they were.
  EXPECT_THAT(starts({"tower", "right_brick"}), ElementsAre(4, 11));

  IKivoUnit& leaver = Unit("left_brick");
  // This unit still lives but is off the scene's list, while the tower is disposed of. Neither may
  // be pushed or take up room.
  scene.SceneUnitDict().Remove(leaver.UnitIndex());
  Interaction().DiposeUnit(Unit("tower"));
  StepFrames();
  AddRenderers(back, 9);
  scene.ReorderAll(back.UnitIndex());
  // With ten extra renderers the back brick reaches past the old starts. The front brick moves
  // from 7 to 14, and the right brick follows directly at 16.
  EXPECT_THAT(starts({"back_brick", "front_brick", "right_brick"}), ElementsAre(2, 14, 16));
  EXPECT_EQ(leaver.RenderOrder().OrderMin, 9);
  EXPECT_EQ(scene.RenderOrder().OrderMax, 17);
}

TEST_F(SceneTest, AUnitThatHasGoneOntoAnotherIsNoLongerPushed) {
  struct Rider : KivoBehaviourDecoratorBase {
    using KivoBehaviourDecoratorBase::KivoBehaviourDecoratorBase;
    bool IsStoredInSceneUnits() const override { return !carried; }
    bool carried = false;
  };
  Wrap<EDraggerType::Normal, Rider>(Row("tower"));
  AbsKivoScene& scene = Enter("playroom");
  // The tower is still on the scene's list and only says that it is not stored there, which is
  // enough to leave it out.
  FindBehaviour<Rider>(Unit("tower"))->carried = true;

  AddRenderers(Unit("back_brick"), 10);
  scene.ReorderAll(&Unit("back_brick"));
  EXPECT_EQ(Unit("tower").RenderOrder().OrderMin, 4);
  EXPECT_EQ(Unit("front_brick").RenderOrder().OrderMin, 14);
}

TEST_F(SceneTest, OrdersThatNearTheirLimitStartAfresh) {
  AbsKivoScene& scene = Enter("playroom");
  // At 32756 the range is kept. One higher, all units are numbered anew and the top is 12 again,
  // as after the first load.
  for (const auto& [top, after] : {std::pair{32756, 32756}, {32757, 12}}) {
    scene.SetRenderOrder({1, top});
    scene.ReorderAll(nullptr);
    EXPECT_EQ(scene.RenderOrder().OrderMax, after);
  }
}

TEST_F(SceneTest, TheCameraRangeFitsTheScreen) {
  AbsKivoScene& attic = Enter("attic");
  AbsKivoScene& playroom = Enter("playroom");
  const struct {
    AbsKivoScene& scene;
    int width;
    float end;
  } cases[] = {
      {playroom, 1920, 19.2f}, {playroom, 2400, 16.8f}, {playroom, 1440, 21.6f}, {attic, 2400, 0}};
  // In the playroom the end is 28.8 less half the view, which is the width divided by 200: 28.8 -
  // 9.6 = 19.2 at 1920, 28.8 - 12 = 16.8 at 2400 and 28.8 - 7.2 = 21.6 at 1440. The attic leaves
  // the camera no room at 2400.
  for (const auto& [scene, width, end] : cases) {
    // Has to come before InitSceneCamera, as the range depends on the screen's width.
    Screen::FitToWindow(width, 1080);
    Vec2 range{}, fitted{};
    scene.InitSceneCamera(Interaction().KivoCam.Get(), range, fitted);
    EXPECT_NEAR(fitted.x, -end, 1e-3) << width;
    EXPECT_NEAR(fitted.y, end, 1e-3) << width;
  }
}

}  // namespace
}  // namespace kivo
