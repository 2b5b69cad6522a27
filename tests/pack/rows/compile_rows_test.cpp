/*
 * Compiles a small shop folder and checks the table rows that come out or, for faulty input, the
 * messages. The fixture registers the known kinds and writes the shared sources before each test,
 * which then adds its own YAML. Compile() packs, points Resources at the output and loads
 * DataManager; after that Unit() can find rows by name. The last test stops at Pack() and reads
 * the mistakes it answers.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "../scratch_content.h"
#include "engine/resources/resources.h"
#include "host/tables/data_manager.h"
#include "interaction/kinds/kind_registry.h"
#include "support/folders.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The fold adds each enum value to the registry under its family, number and name. A kind that
// isn't listed is refused when rows are compiled, as Teleporter is below.
template <auto... Kinds>
void ListKinds(bool ordersItself) {
  (KindRegistry::Instance().Add(
       {FamilyOf(Kinds), static_cast<int>(Kinds), EnumName<Kinds>(), ordersItself}),
   ...);
}

class RowsTest : public testing::Test {
 protected:
  RowsTest() {
    ListKinds<EDraggerType::Normal, EPlacerType::Normal, EPlacerType::RoleRelatedPlacer,
              EDropperType::Normal, EEatType::Normal, ERollbackType::Default,
              ECustomType::DoNothing, ECustomType::Light_Ctrl_Receiver>(false);
    // These kinds order themselves, which specificOrderMethod asks for; naming the dragger there
    // is a mistake.
    ListKinds<EHolderType::Normal, EHolderType::RoleHolder, EDropperCatcherType::Normal>(true);

    // The presets come from the real content, so the ids expected below depend on what they set
    // for food.
    content.Write("common/presets.yaml", ReadBytes(SourceFolder() / "content/common/presets.yaml"));
    content.Write("shop/sounds.yaml", "bell: {id: 23003, sox: synth 0.1 sine 440}");
    for (const char* name : {"bun", "lamp", "hat", "mia", "room"}) {
      content.Write(fmt::format("shop/{}.svg", name),
                    R"(<svg><rect width="80" height="40"/></svg>)");
    }
    content.Write("shop/shelf.svg", R"(<svg hit="auto"><rect width="300" height="20"/>
        <g node="holdRoot"><g node="polygon" at="100 -20"/></g></svg>)");
    content.Write(
        "shop/floor.svg",
        R"(<svg><g node="holdRoot" hit="0 0 900 0 900 200"><g node="polygon"/></g></svg>)");
    content.Write("shop/bun.yaml", "is: food");
    content.Write("shop/floor.yaml", "is: floor");
    content.Write("shop/mia.yaml", "{view: Role, holder: RoleHolder, role: {id: 3}}");
  }

  DataManager& Compile() {
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can't be used in a function that
    // returns a value. After a mistake the test has failed but loading still goes on.
    EXPECT_EQ(content.Pack(), "");
    Resources::SetFolder(content.Output());
    DataManager::Instance().LoadAll();
    return DataManager::Instance();
  }

  // Searches the loaded units and answers a copy, so Compile() must have run first. A missing name
  // throws, which fails the test.
  static kivoUnitItem Unit(const std::string& name) {
    for (const auto& [id, unit] : DataManager::Instance().p_kivoUnit.Dict) {
      if (unit.unitName == name) return unit;
    }
    throw std::runtime_error("no unit " + name);
  }

  ScratchContent content;
};

TEST_F(RowsTest, AThingIsItsPresetsWithItsOwnKeysOverThem) {
  content.Write("shop/lamp.yaml", R"(
    custom: DoNothing
    rollback: false
    is: food
    id: 12174
    dragger: {relatedIntVal: bell.wav}
    placer: {ifHandheld: false})");
  const DataManager& data = Compile();

  const kivoUnitItem lamp = Unit("shop/lamp"), bun = Unit("shop/bun");
  EXPECT_EQ(lamp.id, 12174);
  EXPECT_THAT(bun.behaviourID, ElementsAre(30401, 50201, 10301, 100101, 90301));
  // Equal rows are shared; the others take the next serial of their kind.
  EXPECT_THAT(lamp.behaviourID, ElementsAre(70101, 30402, 50202, 10301, 100101));
  EXPECT_THAT(lamp.behaviourResId, testing::AllOf(testing::SizeIs(5), testing::Each(10101)));
  EXPECT_EQ(data.GetKivoDraggerBehaviourItemByID(30402)->relatedIntVal, 23003);
  const kivoPlacerBehaviourItem placer = data.p_kivoPlacerBehaviour.Dict.Get(50202);
  EXPECT_EQ(placer.ifEatable, 0);
  EXPECT_EQ(placer.ifHandheld, 1);
  // 80 by 40 pixels, at 100 pixels to a unit.
  EXPECT_EQ(data.p_kivoAsset.Dict.Get(lamp.unitAssetID).assetSize, "0.8;0.4");
  EXPECT_EQ(data.p_kivoAudio.Dict.Get(23003).audioPath, "shop/bell");
}

TEST_F(RowsTest, EveryPlacementIsAUnitThatOthersCanName) {
  content.Write("shop/shelf.yaml", R"(
    holder: {kind: Normal, validUnitIds: [bun], holds: [bun: [150, -70], bun: [200, -70]]}
    custom: {kind: Light_Ctrl_Receiver, relatedStrVals: ["$lamp:2", "$far_lamp:1"]})");
  content.Write("shop/hat.yaml", "{view: HeadWear, headwearOffsets: {mia: [10, -20]}}");
  content.Write("shop/room.yaml", R"(
    location: {id: 14, extent: [-1920, 960], music: bell.wav, voice: bell.wav}
    things:
      - floor
      - lamp: {at: [500, 0], as: far_lamp, scale: 2}
      - lamp: [-150, 225]
      - shelf: {order: -5}
    roles:
      - mia: {at: [100, 300], on: floor})");
  const DataManager& data = Compile();

  const kivoUnitItem floor = Unit("shop/floor"), lamp = Unit("shop/lamp"),
                     far = Unit("shop/far_lamp"), shelf = Unit("shop/shelf");
  const kivoSceneItem scene = data.p_kivoScene.Dict.Get(14);
  EXPECT_THAT(scene.sceneUnits, ElementsAre(floor.id, far.id, lamp.id, shelf.id));
  // 960, half a screen's width, is taken off both ends of the extent: -1920 becomes -960 and 960
  // becomes 0, and these are then turned into units.
  EXPECT_EQ(scene.camRange, "-9.6;0");
  EXPECT_EQ(data.p_localizationAudio.Dict.Get(scene.firstEnterAudio).en, 23003);
  EXPECT_THAT(scene.sceneDefaultRoles,
              ElementsAre(fmt::format("{}|{}|0|1;-3;10|2", Unit("shop/mia").id, floor.id)));
  EXPECT_EQ(lamp.unitPos, "-1.5;-2.25");
  EXPECT_EQ(lamp.unitScale, "");
  EXPECT_EQ(far.unitScale, "2;2;1");
  // The place in the list decides the order, so the far lamp sorts before the lamp listed after
  // it. The shelf comes last but its order of -5 puts it before the floor.
  EXPECT_LT(far.defaultSortOrder, lamp.defaultSortOrder);
  EXPECT_LT(shelf.defaultSortOrder, floor.defaultSortOrder);

  const int bun = Unit("shop/bun").id, twin = Unit("shop/bun#2").id;
  const kivoHolderBehaviourItem holder = data.p_kivoHolderBehaviour.Dict.Get(shelf.behaviourID[0]);
  // Places are measured from the polygon at (100, -20), in units and with y turned upwards: [150,
  // -70] is 50 and -50 away, hence 0.5;0.5. The second bun becomes a unit of its own, named with
  // #2.
  EXPECT_THAT(holder.defaultHoldedPlacers,
              ElementsAre(fmt::format("{}:2|0.5;0.5;0", bun), fmt::format("{}:2|1;0.5;0", twin)));
  EXPECT_THAT(holder.validUnitIds,
              UnorderedElementsAre(fmt::format("{};1", bun), fmt::format("{};1", twin)));
  EXPECT_THAT(data.p_kivoCustomBehaviour.Dict.Get(shelf.behaviourID[1]).relatedStrVals,
              ElementsAre(fmt::format("{}:2", lamp.id), fmt::format("{}:1", far.id)));
  // The 3 is mia's role id. The loop below makes sure that the hat alone has an offset row for
  // her.
  const int offsetId = Unit("shop/hat").unitAssetID % 130000 + 3 * 100;
  EXPECT_EQ(data.p_kivoHeadwearOffset.Dict.Get(offsetId).offset, "0.1;0.2");
  for (const auto& [id, asset] : data.p_kivoAsset.Dict) {
    EXPECT_EQ(data.p_kivoHeadwearOffset.Has(id % 130000 + 3 * 100), asset.assetPath == "shop/hat");
  }
}

TEST_F(RowsTest, AMistakeStopsTheBuildAtItsLine) {
  // A hundred different draggers can't share rows, and 30401 to 30499 are only 99 ids.
  std::string hundredDraggers = "variants: {";
  for (int i = 0; i < 100; ++i) {
    hundredDraggers += fmt::format("v{0}: {{dragger: {{relatedIntVal: {0}}}}},", i);
  }
  const std::pair<std::string, const char*> cases[] = {
      {"draggr: Normal", "unknown key 'draggr'"},
      {"dragger: {speed: 2}", "unknown key 'speed'"},
      {"custom: Teleporter", "no class for the custom kind 'Teleporter'"},
      {"dragger: {DragColliderNode: handle}", "no node 'handle'"},
      {"dragger: {relatedIntVal: gong.wav}", "no sound 'gong'"},
      {"holder: {kind: Normal, holds: [cake]}", "no thing 'cake'"},
      {"holder: {kind: Normal, holds: [floor]}", "has no placer"},
      {"holder: {kind: Normal, holds: [shelf]}", "holding itself"},
      {"holder: {kind: Normal, validUnitIds: [404]}", "kivoUnit has no row 404"},
      {"variants: {a: {id: 5}, b: {id: 5}}", "id 5 of kivoUnit is already used"},
      {"specificOrderMethod: holder", "has no holder"},
      {"specificOrderMethod: dragger", "does not order itself"},
      {"rows: {puzzleProp: {11: {puzzleItemPath: key}}}", "no sprite 'key'"},
      {"rows: {kivoAsset: {900: {assetPath: shop/oven}}}", "no template 'shop/oven'"},
      {hundredDraggers + "}", "no id left from 30401 to 30499"},
  };
  for (const auto& [line, reason] : cases) {
    content.Write("shop/shelf.yaml", "is: prop\n" + line);
    EXPECT_THAT(content.Pack(), AllOf(HasSubstr("shelf.yaml:2: "), HasSubstr(reason))) << line;
  }
}

}  // namespace
}  // namespace kivo
