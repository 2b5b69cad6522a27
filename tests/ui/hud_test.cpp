/*
 * Plays the location's HUD through touches, events and stepped time, and checks the bag, the
 * character drawer, the advert-bearing buttons and the pop-ups. The fixture enters the porch and
 * counts the adverts announced by event; its helpers turn node paths into touch points and tell
 * the bag's listed entries from those pulled out. Tests about timing stop just before and just
 * after a deadline, and tests about refused adverts start a rival request between press and lift.
 */
#include <gmock/gmock.h>

#include "behaviours/bag.h"
#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/collider.h"
#include "host/ads/ads_module.h"
#include "host/progress/player_manager.h"
#include "host/progress/puzzle_manager.h"
#include "interaction/decorators/behaviour_families.h"
#include "interaction/decorators/unpacked_listener.h"
#include "support/location_test.h"
#include "ui/hints/ui_reward_tips.h"
#include "ui/hud/puzzle_bag.h"
#include "ui/hud/role_drawer.h"
#include "ui/hud/ui_kivo_interact.h"
#include "ui/panels/gui_module.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using enum EBagItem;

class HudTest : public LocationTest {
 protected:
  HudTest() {
    Enter("porch");
    Events().addEventListener(EGameEvent::SHOW_INTERSTITIAL_AD,
                              Bind(&owner, [this] { ++adverts; }));
  }

  static Vec2 Middle(Node& node) { return RectOf(node).WorldBounds().Centre(); }
  static Node& HudNode(std::string_view path) { return Hud().GetNode().At(path); }
  void TapHud(std::string_view path) {
    Tap(Middle(HudNode(path)));
    // Time passes after the tap, so tests that must act in the very frame of a click use Press and
    // Lift instead.
    StepSeconds(0.6);
  }

  void OpenBagWith(std::initializer_list<EBagItem> items) {
    // Sends the collected event directly, which spares the wait for the flight that CollectIntoBag
    // starts.
    for (const EBagItem item : items) Events().dispatch(HVGameEvent::PUZZLE_ITEM_COLLECTED, item);
    TapHud("l/panel/switch");
  }
  // Entries that were pulled out stay in the bag's list, so they are skipped here. After the first
  // of two items is dragged away, this answers the second.
  static Node& FirstIcon() {
    for (const auto& entry : Hud().Bag().Entries()) {
      if (!entry->IsPulledOut()) return entry->Icon();
    }
    throw std::logic_error("the bag lists nothing");
  }
  // Those that are not pulled out.
  static std::vector<EBagItem> Listed() {
    std::vector<EBagItem> items;
    for (const auto& entry : Hud().Bag().Entries()) {
      if (!entry->IsPulledOut()) items.push_back(EBagItem{entry->ItemData.puzzleItemId});
    }
    return items;
  }
  // Counts the pulled-out entries too; the difference from Listed is the number of hidden ones.
  static std::size_t Kept() { return Hud().Bag().Entries().size(); }
  // By way of the map, which has the bag listed afresh.
  static void EnterAgain(std::string_view location) {
    Gui().ClosePanel(UIPanelID::KivoInteract, EUIpanelCloseType::Default);
    Enter(location);
  }

  Object owner;
  int adverts = 0;
};

TEST_F(HudTest, FlightsArriveAfterTwoAndAHalfSecondsEvenOnceTheLocationIsLeft) {
  CollectIntoBag(Unit("porch_stool").Root(), EPuzzleEvent::LAWN_LAMP_COLLECTED, Lamp);
  CollectIntoBag(Unit("amara").Root(), EPuzzleEvent::MOLE_SHOES_COLLECTED, Shoes);
  Gui().ClosePanel(UIPanelID::KivoInteract, EUIpanelCloseType::Default);
  // The flights are due at 2.5 seconds: at 2.45 nothing has arrived, and at 2.6 both have,
  // although the HUD was closed in between.
  StepSeconds(2.45);
  EXPECT_FALSE(InBag(Lamp));
  StepSeconds(0.15);
  EXPECT_THAT(Listed(), ElementsAre(Lamp, Shoes));
  EXPECT_EQ(HudNode("effects").ChildCount(), 0);
}

TEST_F(HudTest, AnItemIsOfferedOnlyToCollidersAndIsGoneOnceTaken) {
  const Handle<Collider2D> stool = Unit("porch_stool").AllColliders().front();
  int offers = 0;
  // The listener accepts the lamp only on the stool. It counts every offer, so a drop that hits no
  // collider can be seen to make none.
  ListenUnpacked(&owner, HVGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT,
                 Bind(&owner, [&](std::vector<RaycastHit2D> hits, int item) -> std::optional<bool> {
                   ++offers;
                   return item == Lamp && DroppedOn(hits, stool);
                 }));
  OpenBagWith({Lamp});

  // Let go over empty space: the item is not offered and slides back into the list.
  Drag(Middle(FirstIcon()), {0, 4});
  StepSeconds(0.5);
  EXPECT_EQ(offers, 0);

  Drag(Middle(FirstIcon()), stool->Bounds().Centre());
  StepSeconds(0.5);
  EXPECT_EQ(offers, 1);
  EXPECT_FALSE(InBag(Lamp));
  EXPECT_THAT(Listed(), ElementsAre());
  // The views of the entries that were pulled out, out of sight.
  EXPECT_EQ(HudNode("effects").ChildCount(), 2);

  // An empty saved bag leaves the list as it is.
  EnterAgain("parlour");
  // One entry is left from the drop on nothing and one from the drop on the stool.
  EXPECT_EQ(Kept(), 2u);
}

// Sliding back adds a new entry at the end and leaves the old one hidden. Four items thus become
// five entries, enough for an arrow although only four are listed, until entering again rebuilds
// the bag with four.
TEST_F(HudTest, EntriesThatSlidBackStayHiddenAndCountForTheArrowsUntilTheBagIsRebuilt) {
  OpenBagWith({Lamp, Harp, Shoes, Flute});
  const auto anArrow = [] {
    return HudNode("l/panel/bg/up").IsActive() || HudNode("l/panel/bg/down").IsActive();
  };
  EXPECT_FALSE(anArrow());

  Drag(Middle(FirstIcon()), {3, 4});
  StepSeconds(1);
  EXPECT_THAT(Listed(), ElementsAre(Harp, Shoes, Flute, Lamp));
  EXPECT_EQ(Kept(), 5u);
  Drag(Middle(FirstIcon()), Middle(FirstIcon()) + Vec2(0, 1));  // Scrolls the list.
  StepSeconds(1);
  EXPECT_TRUE(anArrow());

  EnterAgain("parlour");
  EXPECT_EQ(Kept(), 4u);
}

TEST_F(HudTest, ASecondFingerNeverListsAnItemTwice) {
  OpenBagWith({Lamp, Harp});
  // Kept by reference, because FirstIcon passes over the lamp once it is pulled out and would
  // answer the harp.
  Node& lamp = FirstIcon();
  // One on the icon and one on the entry beside it.
  Press(Middle(lamp), 0);
  Press(Middle(lamp) - Vec2(0.75f, 0), 1);
  MoveTo({0, 4}, 0);
  MoveTo({0, 3}, 1);
  Lift(1);
  StepSeconds(0.5);
  // Lifting the second finger must not release the icon that the first one still holds.
  EXPECT_NEAR(Middle(lamp).y, 4, 0.01);
  Lift(0);

  // And a grab while it slides back.
  Drag(Middle(lamp), {3, 4});
  StepSeconds(1);
  EXPECT_THAT(Listed(), ElementsAre(Harp, Lamp));
}

TEST_F(HudTest, ACharacterWhoseSeatIsGoneStandsWhereItSat) {
  // Looked up while the stool's location is entered, since the unit is disposed of from another
  // one.
  const KivoIndex stool = Unit("porch_stool").UnitIndex();
  const Vec2 seat = Unit("finn").Root().Position();
  Enter("parlour");
  // The seat goes while the player is elsewhere, so on the way back the character has no holder
  // and must be put at its old position.
  Interaction().DisposeUnit(stool);
  Enter("porch");
  EXPECT_LT(glm::distance(Vec2(Unit("finn").Root().Position()), seat), 0.01f);
  EXPECT_EQ(FindBehaviour<IKivoPlacer>(Unit("finn"))->PlacerHolder(), nullptr);
}

TEST_F(HudTest, EveryFourthPressOfSwitchAndHintButtonBringsAnAdvert) {
  for (int press = 1; press <= 8; ++press) {
    TapHud("b/btn_switch");
    // The button toggles: odd presses open the drawer, even ones close it.
    EXPECT_EQ(Hud().Drawer().IsReady(), press % 2 == 1);
    // Whole division gives the count: 0 for presses 1 to 3, 1 for 4 to 7, and 2 at the eighth.
    EXPECT_EQ(adverts, press / 4);
  }
  adverts = 0;
  for (int press = 1; press <= 8; ++press) {
    TapHud("tr/btn_tip");
    EXPECT_EQ(Gui().CurShowPanelID(), UIPanelID::PuzzleSelect);
    EXPECT_EQ(adverts, press / 4);
    // The hint pop-up is disposed each time, so every press starts from the bare HUD.
    Gui().ClosePanel(UIPanelID::PuzzleSelect, EUIpanelCloseType::Dispose);
    StepFrames();
  }
}

TEST_F(HudTest, AHintAdvertThatNeverReportedKeepsTheButtonFreeOfAdvertsUntilTheLocationIsLeft) {
  const auto press = [this](int times) {
    for (int i = 0; i < times; ++i) {
      TapHud("tr/btn_tip");
      Gui().ClosePanel(UIPanelID::PuzzleSelect, EUIpanelCloseType::Dispose);
      StepFrames();
    }
  };
  press(3);
  // Another request is under way in the frame of the fourth click, so that one never reports.
  Press(Middle(HudNode("tr/btn_tip")));
  // Started after the press but before the lift that makes the click, so the button's own request
  // finds this one pending.
  StartRoutine(&owner, Ads().ReqInterstitialAdRoutine(nullptr));
  Lift();
  StepSeconds(0.6);
  EXPECT_NE(Gui().CurShowPanelID(), UIPanelID::PuzzleSelect);
  // Four more presses would normally bring an advert, but the count stays at the rival's one.
  press(4);
  EXPECT_EQ(adverts, 1);  // The one that was under way.

  Gui().ClosePanel(UIPanelID::KivoInteract, EUIpanelCloseType::Default);
  Enter("porch");
  // Entering again has reset the button, so the fourth press brings an advert once more.
  press(4);
  EXPECT_EQ(adverts, 2);
}

TEST_F(HudTest, TheDrawerLeftAloneStartsToCloseTheFrameAfterItsTenSeconds) {
  TapHud("b/btn_switch");
  ASSERT_EQ(Hud().Drawer().SwitchState(), ESwitchState::On);
  const auto stripY = [] { return RectOf(HudNode("b/roles")).AnchoredPosition().y; };
  const float open = stripY();
  // Jumps close to the deadline, then goes frame by frame to stop exactly when the state leaves
  // On.
  StepSeconds(9.5);
  while (Hud().Drawer().SwitchState() == ESwitchState::On) StepFrames();
  StepFrames();
  // One frame after the state changed, the strip has not moved yet.
  EXPECT_EQ(stripY(), open);
  StepSeconds(1);
  EXPECT_LT(stripY(), open);
}

TEST_F(HudTest, TheDrawerTakesInputOnlyWhileItsIconsDoNotSlide) {
  TapHud("b/btn_switch");
  ASSERT_TRUE(Hud().Drawer().IsReady());
  RoleStrip& strip = Hud().Drawer().Strip();
  // The first round pulls an icon out and the second puts it back. Either slide is still running
  // after 0.1 seconds and over after 0.3.
  for (const bool out : {true, false}) {
    out ? strip.HaulOutRoltItem(*strip.Icons().front()) : strip.SetCurHualOutItemBack();
    StepSeconds(0.1);
    EXPECT_FALSE(Hud().Drawer().IsReady()) << out;
    StepSeconds(0.2);
    EXPECT_TRUE(Hud().Drawer().IsReady()) << out;
  }
}

TEST_F(HudTest, TheBagLeftAloneClosesSixSecondsAfterTheStepThatSawItOpen) {
  const auto step = [] { FrameLoop::Step(0.25); };  // Exact in binary: no rounding blurs a frame.
  const Animator& bag = HudNode("l/panel").At<Animator>();
  // TapHud would step another 0.6 seconds and could run past the frame in which the bag finishes
  // opening.
  Tap(Middle(HudNode("l/panel/switch")));
  while (!bag.Finished("show")) step();
  // The first step sees the bag open. Check 24 comes after 24 steps and still finds it open; the
  // 25th step, 24 x 0.25 = 6 seconds after the first, closes it.
  for (int frame = 0; frame <= 24; ++frame) {
    EXPECT_TRUE(Hud().Bag().IsOpen()) << frame;
    step();
  }
  EXPECT_FALSE(Hud().Bag().IsOpen());
}

TEST_F(HudTest, TheBackButtonWorksAgainAfterItsAdvertWasRefused) {
  Press(Middle(HudNode("tl/btn_back")));
  // Another request is under way in the frame of the click.
  StartRoutine(&owner, Ads().ReqInterstitialAdRoutine(nullptr));
  // The click's request is refused because the other is pending, so the player stays; the next tap
  // must not be blocked by that refusal.
  Lift();
  StepSeconds(0.5);
  ASSERT_EQ(Gui().CurShowPanelID(), UIPanelID::KivoInteract);
  TapHud("tl/btn_back");
  EXPECT_EQ(Gui().CurShowPanelID(), UIPanelID::Loading);
}

TEST_F(HudTest, NoPopUpComesAlongToTheMap) {
  // One that opens while the back button's advert is pending keeps the player in the location.
  Press(Middle(HudNode("tl/btn_back")));
  Lift();
  // Opens after the click but before the advert's outcome, which is why the HUD does not leave.
  Gui().ShowPanel(UIPanelID::PuzzleSelect);
  StepSeconds(0.5);
  EXPECT_THAT(Gui().PanelStack(), ElementsAre(UIPanelID::KivoInteract, UIPanelID::PuzzleSelect));
  Gui().ClosePanel(UIPanelID::PuzzleSelect, EUIpanelCloseType::Dispose);
  StepFrames();

  // One that opens later is gone before it is seen.
  TapHud("tl/btn_back");
  // The loading page is already up by now, and a pop-up opened over it must not stay on top.
  Gui().ShowPanel(UIPanelID::Tube);
  StepFrames();
  EXPECT_EQ(Gui().CurShowPanelID(), UIPanelID::Loading);
}

TEST_F(HudTest, TheHintButtonGoesOnceTheCageIsOpenAndStaysAway) {
  // The saved state is what a newly made HUD can go by; the event below reaches only the one that
  // is open.
  MarkPuzzleDone(EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED);
  Events().dispatch(HVGameEvent::UPDATE_CATHEDRAL_CAGE_STATE, true);
  EXPECT_FALSE(HudNode("tr/btn_tip").IsActive());
  // Disposed rather than parked, so the next HUD is built afresh and must hide the button by
  // itself.
  Gui().ClosePanel(UIPanelID::KivoInteract, EUIpanelCloseType::Dispose);
  Enter("porch");
  EXPECT_FALSE(HudNode("tr/btn_tip").IsActive());
}

TEST_F(HudTest, ACoveredHintIsRevealedByItsButton) {
  const auto tip = [](std::string_view path) -> Node& {
    return Gui().GetExistedPanel<UIRewardTips>()->GetNode().At(path);
  };
  Gui().ShowPanel(UIPanelID::RewardTips, DRewardTips{static_cast<int>(Lamp)});
  StepSeconds(0.5);
  // The picture starts hidden behind its cover, and the button swaps the two.
  EXPECT_FALSE(tip("target/target").IsActive());
  Tap(Middle(tip("target/tips/btn_ads")));
  EXPECT_TRUE(tip("target/target").IsActive());
  EXPECT_FALSE(tip("target/tips").IsActive());
}

}  // namespace
}  // namespace kivo
