/*
 * Puts a character through dressing, eating, changes of face, limb inertia, reaching and hanging,
 * and reads the results off its node tree. SetUp makes one character, keeps its body and listens
 * for eaten units. At adds bodyRoot to its path, while OrderAt and SpriteAt take paths from the
 * view's root. Actions go straight to the view or body, or travel as events with a handle; timed
 * effects need frames or seconds to be stepped before they show.
 */
#include "engine/animation/armature.h"
#include "engine/physics/collider.h"
#include "interaction/views/body/role_body.h"
#include "view_fixture.h"

namespace kivo {
namespace {

class RoleView : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    view = &MakeCharacter();
    body = view->FullBody();
    // The body in the event is not checked, so a unit eaten by another character would land in the
    // list too.
    const auto note = [this](const CEvent& e) {
      eaten.push_back(e.data<KivoIndex, Handle<IBody>>().key);
    };
    Events().addEventListener(EGameEvent::TRIGGER_UNIT_BEEN_EATEN, Bind(Forever(), note));
  }

  Node& At(const std::string& path) const { return view->TrsKivo().At("bodyRoot/" + path); }
  float Angle(const std::string& limb) const { return At("body/" + limb).LocalRotation(); }
  std::string_view Face() const { return At("head/db_head").At<Armature>().Animation(); }
  void Offer(EGameEvent event, KivoIndex food) {
    Events().dispatch(event, DKValue{Handle<IBody>(body), food});
  }
  // Moves the view before each frame, so that every frame sees the same speed: 0.5 over 60 frames
  // covers 30 units.
  void Carry(float unitsAFrame, int frames) {
    for (int i = 0; i < frames; ++i) {
      view->TrsKivo().SetPosition(view->TrsKivo().Position() + Vec3(unitsAFrame, 0, 0));
      StepFrames();
    }
  }

  KivoRoleView* view = nullptr;
  RoleBody* body = nullptr;
  std::vector<KivoIndex> eaten;
};

TEST_F(RoleView, SlotsWhatIsWornAndHeldIntoItsDrawingOrder) {
  view->ReOrder(100, true);
  EXPECT_EQ(OrderAt(*view, "shadow"), 102);
  EXPECT_EQ(OrderAt(*view, "bodyRoot/body/l_arm/unit"), 104);
  EXPECT_EQ(OrderAt(*view, "bodyRoot/body/r_leg/unit/clothes"), 114);
  EXPECT_EQ(OrderAt(*view, "bodyRoot/body/body/unit/clothes"), 117);
  EXPECT_EQ(OrderAt(*view, "bodyRoot/head/db_head"), 118);
  EXPECT_EQ(body->Head()->RenderOrder(), (KivoRenderOrder{102, 119}));
  EXPECT_EQ(view->RenderOrder(), (KivoRenderOrder{101, 119}));

  std::vector<int> bases(4);
  const auto takeTen = [&](int slot) {
    return Bind(Forever(), [&bases, slot](int base) { return (bases[slot] = base) + 10; });
  };
  // Each callback notes the order it is given and claims ten. The back slot gets 102 and the fore
  // slot 129, then each hand starts where the slot before it ended: 129 + 10 = 139 and 139 + 10 =
  // 149. The last returns 159, which becomes the view's maximum.
  body->SetBackHeadwearReorderAct(takeTen(0));
  body->SetForeHeadwearReorderAct(takeTen(1));
  body->SetLeftHandheldReorderAct(takeTen(2));
  body->SetRightHandheldReorderAct(takeTen(3));
  view->ReOrder(100, true);
  EXPECT_EQ(bases, (std::vector{102, 129, 139, 149}));
  EXPECT_EQ(view->RenderOrder().OrderMax, 159);
}

TEST_F(RoleView, EveryOutfitDressesEveryPartAndHidesOnlyWhatItCovers) {
  int outfits = 0;
  for (const auto& [id, asset] : DataManager::Instance().p_kivoAsset.Dict) {
    if (!asset.assetPath.starts_with("characters/clothes/")) continue;
    SCOPED_TRACE(asset.assetPath);
    ++outfits;
    IKivoUnit& outfit = MakeUnit(asset.assetPath);
    // Each outfit goes on over the one before, so anything left behind by the last would show up
    // in the checks.
    view->SetClothes(outfit);
    EXPECT_FALSE(outfit.Root().IsActiveInHierarchy());
    EXPECT_EQ(SpriteAt(*view, "bodyRoot/body/body/unit/clothes"), "body");
    EXPECT_EQ(SpriteAt(*view, "bodyRoot/body/l_arm/unit/clothes"), "leftArm");
    EXPECT_EQ(SpriteAt(*view, "bodyRoot/body/r_leg/unit/clothes"), "rightLeg");
    EXPECT_EQ(At("body/l_arm/unit").At<Renderer>().IsEnabled(),
              DataManager::Instance().GetKivoClothesItemByID(asset.clothesId)->ifLeftArm != 1);
  }
  // Without a single match the loop would check nothing and still pass.
  EXPECT_GT(outfits, 0);

  view->SetClothes(MakeUnit("characters/clothes/spacesuit"));
  view->TakeOffClothes();
  EXPECT_EQ(SpriteAt(*view, "bodyRoot/body/l_arm/unit/clothes"), "");
  EXPECT_TRUE(At("body/l_arm/unit").At<Renderer>().IsEnabled());
}

TEST_F(RoleView, ABiteIsReportedWhenSwallowedAndASipAtOnce) {
  IKivoUnit& food = MakeUnit("characters/hats/crown");
  const Collider2D* mouth = &At("head/mouse").At<Collider2D>();
  EXPECT_TRUE(body->IsHoveringOnMouth(mouth));
  EXPECT_FALSE(body->IsHoveringOnMouth(&view->CheckCollider()));
  MakeCharacter();  // A bystander, who must not eat too.

  Offer(EGameEvent::START_EAT, food.UnitIndex());
  EXPECT_EQ(food.Root().LocalScale(), Vec2{});
  StepSeconds(1.4);
  EXPECT_EQ(Face(), "chi");
  EXPECT_FALSE(body->IsHoveringOnMouth(mouth));
  EXPECT_TRUE(eaten.empty());

  const KivoIndex drink = KivoIndex::CreateNew();
  Offer(EGameEvent::START_DRINK, drink);
  // The sip is reported while the bite is still being chewed, which is why the drink comes first
  // in the final list although it was offered second.
  EXPECT_EQ(eaten, std::vector{drink});
  StepSeconds(2);
  EXPECT_EQ(eaten, (std::vector{drink, food.UnitIndex()}));
  EXPECT_EQ(Face(), "moren");
  EXPECT_TRUE(body->IsHoveringOnMouth(mouth));
}

TEST_F(RoleView, SmilesOnceOrForEverAndSleepsThroughTheEndOfADrag) {
  body->PlayHappyAnim(1);
  StepSeconds(2);
  EXPECT_EQ(Face(), "moren");
  body->StartDragRole();
  StepSeconds(2);
  EXPECT_EQ(Face(), "xiao");
  // Lying down comes before the drag ends, so the end of the drag must not put the waking face
  // back.
  body->SetAsLyingState();
  body->EndDragRole();
  EXPECT_EQ(Face(), "shuijiao");
  EXPECT_FLOAT_EQ(view->TrsKivo().LocalRotation(), -81.95f);
}

TEST_F(RoleView, GrassGoesThreeSecondsAfterTheFirstRequest) {
  // The second request comes at 1.0 s. The grass is still there at 1.0 + 1.9 = 2.9 s and gone at
  // 3.1 s; had the second request restarted the wait, it would stay until 4.0 s.
  for (const double seconds : {1.0, 1.9}) {
    Events().dispatch(EGameEvent::START_GROWING_GRASS, Handle<IBody>(body));
    StepSeconds(seconds);
    EXPECT_TRUE(At("head/grass").IsActive());
  }
  StepSeconds(0.2);
  EXPECT_FALSE(At("head/grass").IsActive());
}

TEST_F(RoleView, LimbsTrailAMoveAndSettleButSeatedLegsStay) {
  view->SetIfOpenMoveInertiaEffect(true);
  Carry(0.5f, 60);
  EXPECT_NEAR(Angle("l_arm"), 93.563, 0.5);
  EXPECT_NEAR(Angle("r_arm"), -153.7, 0.5);
  EXPECT_NEAR(Angle("l_leg"), -25, 0.5);
  // The view still moves, but too slowly to hold the limbs out, so they swing back to rest.
  Carry(0.01f, 60);
  EXPECT_NEAR(Angle("l_arm"), 153.7, 0.5);
  EXPECT_NEAR(Angle("l_leg"), 0, 0.5);

  body->SetAsSeatedState();
  // The same speed swung the left leg to -25 above; a seated leg must keep its pose.
  Carry(0.5f, 10);
  EXPECT_FLOAT_EQ(Angle("r_leg"), 22.08f);
  body->StandupFromSeatedState();
  StepSeconds(1);
  EXPECT_NEAR(Angle("r_leg"), 0, 0.5);
}

TEST_F(RoleView, TheNearerArmReachesForAnItemWithinReach) {
  // Angles count anticlockwise from straight up, so an item down and to the left gives 135.
  // Results stop at 93.563: straight right would be -90 but gives -93.563, and up to the left
  // would be 45 but gives 93.563. The item with z 5 is within reach, as depth does not count,
  // while one 2.5 away is not and leaves the arm at its resting 153.7.
  const struct {
    const char* arm;
    Vec3 fromShoulder;
    bool withinReach;
    float angle;
  } cases[] = {
      {"l_arm", {-1, -1, 0}, true, 135},       {"r_arm", {1, -1, 5}, true, -135},
      {"r_arm", {1, 0, 0}, true, -93.563f},    {"l_arm", {-1, 1, 0}, true, 93.563f},
      {"l_arm", {-2.5f, 0, 0}, false, 153.7f},
  };
  Node& item = Node::Create("item");
  for (const auto& c : cases) {
    // Ends the reach of the previous case, which would otherwise leave the arm turned and the
    // inertia off.
    body->SetAsIdleState();
    item.SetPosition(At("body").At(c.arm).Position() + c.fromShoulder);
    EXPECT_EQ(body->CheckHandheldItemApproaching(item), c.withinReach);
    EXPECT_EQ(body->ifOpenMoveInertiaEffect(), !c.withinReach);
    EXPECT_NEAR(Angle(c.arm), c.angle, 0.01);
  }
  EXPECT_EQ(body->TargetPosApproachLeftOrRight({}), EBodyColliderType::RightHand);
}

TEST_F(RoleView, HangsWithItsHandOnThePoint) {
  const Handle<KivoRoleView> handle = view;
  Events().dispatch(EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP_AT_POS,
                    DKValue{handle, true, Vec2(3, 2)});
  // It is the hand that has to meet the point, so the view itself ends up elsewhere. The flag in
  // the event picks the arm: true for the right, false for the left.
  EXPECT_LT(glm::distance(At("body/r_arm/unit/hand").Position(), Vec3(3, 2, 0)), 1e-4);
  Events().dispatch(EGameEvent::CHANGE_ROLEVIEW_TO_EXIT_HANGUP_STATE, handle);
  EXPECT_FALSE(body->IfHanging());
  EXPECT_TRUE(body->ifOpenMoveInertiaEffect());

  const float height = view->TrsKivo().Position().y;
  // A single number instead of a point sets only where the hand is across; the height must not
  // change.
  Events().dispatch(EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP, DKValue{handle, false, -4.f});
  EXPECT_NEAR(At("body/l_arm/unit/hand").Position().x, -4, 1e-4);
  EXPECT_EQ(view->TrsKivo().Position().y, height);
}

TEST_F(RoleView, NothingOutlivesItsDisposal) {
  view->SetIfOpenMoveInertiaEffect(true);
  Offer(EGameEvent::START_EAT, MakeUnit("characters/hats/crown").UnitIndex());
  // A bite and the inertia effect are both under way here, so a timer or frame callback left
  // behind would get its chance to run in the two seconds that follow.
  view->Dispose();
  StepSeconds(2);
  EXPECT_EQ(view->KivoObj(), nullptr);
  EXPECT_TRUE(eaten.empty());
}

}  // namespace
}  // namespace kivo
