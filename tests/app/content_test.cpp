/*
 * Checks the content tables against the code in two ways: that the registered behaviour kinds are
 * in use, and that sound ids written in the source have a row. Reach walks from a unit through
 * what its holders hold and wear and gathers the kinds it meets in usedKinds_; UnusedKinds then
 * lists the kinds that no walk has met. The game must be booted before any walk, since Reach reads
 * the tables, and the walks must come before UnusedKinds.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>

#include "behaviours/holders/lawn/photograph.h"
#include "behaviours/holders/ready_room/gift_area.h"
#include "host/tables/data_manager.h"
#include "host/util/text.h"
#include "interaction/kinds/kind_registry.h"
#include "scene_behaviours/cathedral_and_rooms/makeup_room/rings.h"
#include "support/booted_game.h"
#include "support/folders.h"

namespace kivo {
namespace {

// Whether the code and the content fit each other.
class ContentTest : public HeadlessGame {
 protected:
  void BootTheGame() {
    // Set before Boot, which works from the options; a test that calls Boot alone keeps the
    // fixture's own content.
    options.contentDir = BuildFolder() / "content";
    Boot();
  }

  // Notes the kinds of a unit, and of all that it holds or wears at first.
  void Reach(int unitId) {
    const kivoUnitItem* unit = tables.p_kivoUnit.Dict.Find(unitId);
    // An id without a row ends the walk here, and so does a unit met before, so units that hold
    // each other do not recurse without end.
    if (!unit || !reached_.insert(unitId).second) return;
    for (const int behaviourId : unit->behaviourID) {
      usedKinds_.insert(KindRegistry::Instance().Find(behaviourId));
      const auto* holder = tables.p_kivoHolderBehaviour.Dict.Find(behaviourId);
      if (!holder) continue;
      for (const std::string& held : holder->defaultHoldedPlacers) {
        // An entry starts with the unit's id, and what follows the colon plays no part here:
        // "12:3" reaches unit 12.
        Reach(IntOf(SplitAt(held, ':').front()));
      }
      if (const auto* role = tables.p_kivoRole.Dict.Find(holder->kivoRoleId)) {
        for (const int worn : {role->defaultHeadwear, role->defaultClothes, role->defaultLeftHand,
                               role->defaultRightHand}) {
          Reach(worn);
        }
      }
    }
  }

  std::vector<std::string_view> UnusedKinds() const {
    std::vector<std::string_view> unused;
    for (const KivoDescriptionAttribute& kind : KindRegistry::Instance().All()) {
      // Kinds are compared by address, so Find and All must give the same objects; a null from
      // Find matches no kind.
      if (!usedKinds_.contains(&kind)) unused.push_back(kind.name);
    }
    return unused;
  }

  DataManager& tables = DataManager::Instance();

 private:
  std::set<const KivoDescriptionAttribute*> usedKinds_;
  std::set<int> reached_;
};

TEST_F(ContentTest, EveryKindIsOnAUnitThatAPlayerCanReach) {
  BootTheGame();
  for (const auto& [id, scene] : tables.p_kivoScene.Dict) {
    for (const int unit : scene.sceneUnits) Reach(unit);
  }
  for (const auto& [id, role] : tables.p_kivoRole.Dict) {
    if (role.isRealRole) Reach(role.kivoUnitId);
  }
  // The code names these units by constants, so they are starting points of their own, whether or
  // not a scene or role leads to them.
  for (const int made : {KivoHolderPhotograph::PHOTO_UNIT_ID, MakeupRoomRing_CB::RING_TMPL_UNIT_ID,
                         KivoHolderGiftArea::GIFT_TMPL_UNIT_ID}) {
    Reach(made);
  }
  // The town has no place for these.
  EXPECT_THAT(UnusedKinds(),
              testing::UnorderedElementsAre("RoleClothes", "RoleHeadWear", "RoleHandable",
                                            "Nothing", "Holder", "RRCrownCase"));
}

TEST_F(ContentTest, TheTestContentHasTheOtherKinds) {
  Boot();
  for (const int unit : tables.p_kivoUnit.Ids()) Reach(unit);
  EXPECT_THAT(UnusedKinds(), testing::IsEmpty());
}

// A missing template, node or animation is a fault in play, but an unknown sound is only silence.
TEST_F(ContentTest, EverySoundThatTheCodeNamesHasARow) {
  BootTheGame();
  // The name must end in one of these words right before " = ": from "kPopSounds = {11, 12}" the
  // second group takes "11, 12". Each line is searched alone.
  const std::regex constant(R"((Sounds?|Music|AudioIds?|Audios) = \{?([0-9][0-9, ]*))");
  int found = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
    std::ifstream source(file.path());
    for (std::string line; std::getline(source, line);) {
      if (line.find("constexpr") == line.npos) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), constant), end; match != end;
           ++match) {
        const std::string ids = (*match)[2];
        for (const std::string_view id : SplitAt(ids, ',')) {
          // A list that ends in a comma, such as "11, ", leaves a blank piece, which is no id.
          if (Trimmed(id).empty()) continue;
          ++found;
          EXPECT_TRUE(tables.p_kivoAudio.Has(IntOf(Trimmed(id)))) << file.path() << ": " << line;
        }
      }
    }
  }
  EXPECT_GT(found, 50) << "the constants are no longer named as this test looks for them";
}

}  // namespace
}  // namespace kivo
