/*
 * Checks how the behaviour ids in a unit's row become a chain of decorators, and how that chain
 * orders renderers, hears events, rolls back and ends. Wrap registers one of the small classes
 * below for a kind and appends its id to the row, so it has to run before Enter or Spawn builds
 * the unit. The first id ends up innermost and the last one outermost. Diarist writes to a static
 * diary, which the tests read and empty between steps.
 */
#include <gmock/gmock.h>

#include "engine/core/fault.h"
#include "engine/draw/sprite_renderer.h"
#include "interaction/decorators/behaviour_results.h"
#include "interaction/decorators/rollbacks.h"
#include "interaction/units/kivo_interact_utils.h"
#include "interaction/units/renumber.h"
#include "probe.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Plain : KivoBehaviourDecoratorBase {
  using KivoBehaviourDecoratorBase::KivoBehaviourDecoratorBase;
};

// Draws the roof behind the walls.
struct RoofFirst : Plain {
  using Plain::Plain;
  // With a base of 100 the roof gets 102, the other renderers follow it, and the saved range is
  // 101 to 103.
  void ReOrder(int baseOrder, bool ifSaveOrder) override {
    const int last = NumberNode(Root(), NumberRenderers(At("roof"), baseOrder + 1));
    SaveOrder(baseOrder, last, ifSaveOrder);
  }
};

// Would keep the order from whatever is inside it.
struct NeverOrders : Plain {
  using Plain::Plain;
  void ReOrder(int, bool) override {}
};

// Writes down what it hears.
struct Diarist : KivoCustomDecoratorBase {
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;

  void SetUp() override {
    OnFirstLoad([this] { Note("first load"); });
    OnEveryLoad([this] { Note("load"); });
    WhenClicked(&Diarist::OnClick);
    WhenDragStarts([] {});
    WhenDragEnds([this](KivoGesture& g) { Note("drop " + std::to_string(g.FingerIndex)); });
    ListenMine(EGameEvent::SET_UNIT_HANDHELD_STATE,
               [this](bool held) { Note(held ? "held" : "free"); });
    // The frame callback and the routine below raise the same counter, so a counter that stands
    // still proves that both have stopped.
    EveryFrame([] { ++steps; });
    Run(Count());
  }
  void StateReset() override { Note("reset"); }

  void OnClick() { Note("click"); }
  void Note(std::string entry) { diary.push_back(std::move(entry)); }
  static Routine Count() {
    for (;; ++steps) co_await NextFrame();
  }
  // Hands the entries over and leaves the diary empty, so that the next check sees only what is
  // new.
  static std::vector<std::string> Read() { return std::exchange(diary, {}); }

  static inline std::vector<std::string> diary;
  static inline int steps = 0;
};

using BehaviourTest = LocationTest;

TEST_F(BehaviourTest, TheFactoryWrapsInOrderAsFarAsThereAreResultIds) {
  kivoUnitItem& row = Row("tower");
  Wrap<EDropperType::Normal, Plain>(row);
  Wrap<EPlacerType::Normal, RoofFirst>(row);
  Wrap<ECustomType::GiftTemplate, Diarist>(row);
  Wrap<EHolderType::Normal, NeverOrders>(row);
  // Three result ids for four behaviours: the chain ends after the third, and the holder is not
  // built.
  row.behaviourResId = {kNoResult, 20101, 0};
  Enter("playroom");

  auto* custom = dynamic_cast<Diarist*>(&Unit("tower"));
  ASSERT_TRUE(custom);
  EXPECT_EQ(FindUnit(custom->UnitIndex()), custom);
  EXPECT_EQ(custom->CustomType(), ECustomType::GiftTemplate);
  // The families are bit flags, here those of the three that were built.
  EXPECT_EQ(static_cast<int>(custom->BehaviourType()), 1 + 2 + 32);
  EXPECT_FALSE(FindBehaviour<NeverOrders>(*custom));

  // The dropper is a Plain too, but the search starts at the outside and meets the placer first,
  // as RoofFirst derives from Plain.
  Plain* placer = FindBehaviour<Plain>(custom->UnitIndex());
  EXPECT_EQ(placer, custom->Decorator());
  // A search that starts at an inner decorator still finds the outer one.
  EXPECT_EQ(FindBehaviour<ICustomBehaviour>(*placer), custom);
  EXPECT_TRUE(dynamic_cast<CreateNUnitsBResult*>(placer->BehaviourResult()));
  EXPECT_FALSE(custom->BehaviourResult());
}

TEST_F(BehaviourTest, AUnitThatCannotBeBuiltIsReportedAndLeftOut) {
  Row("tower").behaviourID = {40101};
  Row("tower").behaviourResId = {kNoResult};
  // The other four units of the room are built all the same.
  EXPECT_EQ(Enter("playroom").SceneUnitDict().Count(), 4);
  EXPECT_EQ(TakeFaultCount(), 1);
}

TEST_F(BehaviourTest, TheRowMayNameTheFamilyThatOrders) {
  kivoUnitItem& row = Row("tower");
  Wrap<EHolderType::Normal, RoofFirst>(row);
  Wrap<EPlacerType::Normal, NeverOrders>(row);
  Wrap<EDraggerType::Normal, Plain>(row);
  Enter("playroom");
  IKivoUnit& tower = Unit("tower");
  EXPECT_TRUE(KindRegistry::Instance().Find(EKivoBehaviourType::Holder, "Normal")->ordersItself);
  EXPECT_FALSE(KindRegistry::Instance().Find(EKivoBehaviourType::Dragger, "Normal")->ordersItself);

  // Set after the unit was built, as the row is looked at when ReOrder runs. The call goes
  // straight to the holder, past the placer that would swallow it.
  row.specificOrderMethod = BehaviourIdOf(EHolderType::Normal);
  tower.ReOrder(100, true);
  EXPECT_EQ(tower.Root().At<SpriteRenderer>("roof").SortingOrder(), 102);
  EXPECT_EQ(tower.RenderOrder(), (KivoRenderOrder{101, 103}));

  // A family that does not order itself passes the call inward, here to the placer.
  row.specificOrderMethod = BehaviourIdOf(EDraggerType::Normal);
  tower.ReOrder(200, true);
  // The placer did nothing with the call, so the range from the first ReOrder stands. Otherwise it
  // would start at 201.
  EXPECT_EQ(tower.RenderOrder().OrderMin, 101);
}

TEST_F(BehaviourTest, ABehaviourHearsOnlyWhatIsMeantForItsUnit) {
  Wrap<ECustomType::DoNothing, Diarist>(Row("tower"));
  AbsKivoScene& playroom = Enter("playroom");
  Enter("attic");
  Enter("playroom");
  // Coming back to a scene that is already built gives "load" again but not "first load". The
  // visit to the attic adds nothing.
  EXPECT_THAT(Diarist::Read(), ElementsAre("first load", "load", "load"));

  const Vec2 tower = MiddleOf(Unit("tower"));
  Tap(MiddleOf(Unit("front_brick")));
  Tap(tower);
  // Both units are told, yet only the tower's diary gets an entry.
  for (const char* name : {"front_brick", "tower"}) {
    Events().dispatch(EGameEvent::SET_UNIT_HANDHELD_STATE, DKValue{Unit(name).UnitIndex(), true});
  }
  Events().dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, Handle<AbsKivoScene>(playroom));
  EXPECT_THAT(Diarist::Read(), ElementsAre("click", "held", "reset"));

  // The later of two fingers takes the drag over.
  for (const int finger : {0, 1}) {
    Press(tower, finger);
    MoveTo({0, 3}, finger);
  }
  Lift(0);
  Lift(1);
  // Finger 0 lost its drag to finger 1, so there is no "drop 0", but both fingers still give a
  // click.
  EXPECT_THAT(Diarist::Read(), ElementsAre("click", "drop 1", "click"));
}

TEST_F(BehaviourTest, DisposalEndsTheWholeChainAndFreesItAfterTheFrame) {
  Wrap<ECustomType::DoNothing, Diarist>(Row("tower"));
  Wrap<EDraggerType::Normal, Plain>(Row("tower"));
  AbsKivoScene& scene = Enter("playroom");
  // Handles and not references, because the unit and its node are freed while the test still asks
  // about them.
  const Handle<IKivoUnit> tower = Unit("tower");
  const Handle<Node> view = tower->Root();
  const KivoIndex index = tower->UnitIndex();
  Diarist::Read();

  Interaction().DisposeUnit(index);
  // Disposing of the same index again must do no harm.
  Interaction().DisposeUnit(index);
  Events().dispatch(EGameEvent::SET_UNIT_HANDHELD_STATE, DKValue{index, true});
  // The object is marked at once but still exists here. It is freed only in the next frame, which
  // the checks after StepFrames show.
  EXPECT_TRUE(tower->ifDisposed());
  EXPECT_FALSE(FindUnit(index));
  EXPECT_FALSE(scene.SceneUnitDict().Contains(index));

  const int steps = Diarist::steps;
  StepFrames();
  EXPECT_FALSE(tower);
  EXPECT_FALSE(view);
  EXPECT_EQ(Diarist::steps, steps);
  EXPECT_THAT(Diarist::Read(), IsEmpty());
}

// Holder and Default both return a unit that has a holder on record. Without one, Holder leaves
// the unit where it is and Default disposes of it. Dispose does not look at the record.
TEST_F(BehaviourTest, EachRollbackKindReturnsDisposesOrStays) {
  enum Outcome { kStays, kReturns, kDisposed };
  const struct {
    ERollbackType kind;
    bool hasHolder;
    Outcome outcome;
  } cases[] = {
      {ERollbackType::Holder, true, kReturns},   {ERollbackType::Holder, false, kStays},
      {ERollbackType::Default, true, kReturns},  {ERollbackType::Default, false, kDisposed},
      {ERollbackType::Dispose, true, kDisposed},
  };
  Enter("playroom");
  const KivoIndex holder = Unit("front_brick").UnitIndex();
  Handle<IKivoUnit> returned;
  ListenUnpacked(
      Forever(), EGameEvent::HOLDER_ROLLBACK_INIT_PLACER,
      Bind(Forever(), [&](KivoIndex to, Handle<IKivoUnit> unit, std::optional<bool> smoke) {
        EXPECT_EQ(to, holder);
        EXPECT_FALSE(smoke);
        returned = unit;
      }));

  for (const auto& [kind, hasHolder, outcome] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " " << hasHolder);
    kivoUnitItem& row = Row("tower");
    // Assigned and not appended, so that the chain of the round before does not carry over into
    // this one.
    row.behaviourID = {BehaviourIdOf(kind)};
    row.behaviourResId = {kNoResult};
    Wrap<EDraggerType::Normal, Plain>(row);
    IKivoUnit& unit = Spawn("tower");
    // Without a holder the record is filed under the brick's own index, so the event is still sent
    // but the spawned unit has no record.
    const KivoIndex recorded = hasHolder ? unit.UnitIndex() : holder;
    Events().dispatch(EGameEvent::RECORD_ROLLBACK_HOLDER_DATA, DKValue{recorded, holder});
    Events().dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, unit.UnitIndex());
    // `returned` may still refer to the unit of an earlier round, which is why it is compared with
    // this one and not just tested for null.
    EXPECT_EQ(returned == &unit, outcome == kReturns);
    EXPECT_EQ(unit.ifDisposed(), outcome == kDisposed);
  }
}

}  // namespace
}  // namespace kivo
