/*
 * Enters the scene row of a location, and a row for its voice if it has one. The location's things
 * are resolved first, because the characters placed in it must stand on one of them. Lengths given
 * in pixels are turned into units on the way. Sounds are entered by number, together with the
 * expectation that the audio table has them.
 */
#include "pack/rows/location_rows.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/math.h"
#include "interaction/kinds/model_types.h"
#include "interaction/scenes/scene_role_pos.h"
#include "pack/rows/behaviour_rows.h"

namespace kivo {
namespace {

// Half of the 1920 pixels that a screen is wide, in units.
constexpr double kHalfScreenWidth = 9.6;

// The range of the camera's centre, which stays half a screen inside the art.
std::pair<double, double> CameraRange(const Yaml* extent) {
  // Without an extent the camera stays at 0.
  if (!extent) return {0, 0};
  const std::vector<Yaml>& ends = extent->Items();
  if (ends.size() != 2) extent->Fail("expected [left, right]");
  // At 100 pixels to the unit, an extent of [-1500, 1500] reaches from -15 to 15 and leaves the
  // camera's centre -5.4 to 5.4.
  const double left = ends[0].Number() / kPixelsPerUnit + kHalfScreenWidth;
  const double right = ends[1].Number() / kPixelsPerUnit - kHalfScreenWidth;
  // Art exactly one screen wide brings both ends to the same value; the small allowance keeps
  // rounding from refusing it.
  if (left > right + 1e-6) extent->Fail("a location is at least 1920 pixels wide");
  return {left, right};
}

int Sound(RowBook& book, const Yaml& value) {
  const int id = book.Number(value);
  book.Expect("kivoAudio", id, value.Where());
  return id;
}

std::string DefaultRole(RowBook& book, const Thing& backdrop, const Yaml& item,
                        const std::vector<int>& sceneUnits) {
  const Placement placement(item);
  if (!placement.keys) item.Fail("expected `name: {at: [x, y], on: thing}`");
  placement.keys->ExpectKeys({"at", "on"});
  const Unit& role = book.units.Find(placement.name, placement.where);
  if (!IsCharacter(role)) item.Fail("'" + placement.name + "' is not a character");

  const Yaml& on = placement.keys->At("on");
  const Unit& container = book.units.Find(on.Text(), on.Where());
  if (std::ranges::count(sceneUnits, container.id) == 0) {
    on.Fail("'" + on.Text() + "' is not among this location's things");
  }
  // This has to come before HoldAreasOf, which relies on the unit having a holder. A catcher needs
  // one as well.
  if (!container.recipe.Find(EKivoBehaviourType::Holder)) {
    on.Fail("'" + on.Text() + "' has no holder");
  }
  const bool isCatcher = container.recipe.Find(EKivoBehaviourType::DropperCatcher);
  const std::vector<int> areas = HoldAreasOf(container);
  // Without `at` the character is put where its container stands.
  const glm::vec2 at = placement.at ? PointIn(backdrop, *placement.at) : container.position;
  // A world position, so it lies at the depth of the location's root.
  constexpr double kSceneDepth = 10;
  // Five parts: character, container, area, position and kind of store. A catcher gets the point
  // area whatever its holder has; another container gets its preferred area, or the point if it
  // has none.
  return fmt::format(
      "{}|{}|{}|{}|{}", role.id, container.id,
      isCatcher || areas.empty() ? kPointArea : areas.front(),
      VectorText({at.x, at.y, kSceneDepth}),
      static_cast<int>(isCatcher ? ERoleStoreType::DropperCatcher : ERoleStoreType::Holder));
}

}  // namespace

void AddLocationRows(RowBook& book, const Thing& backdrop) {
  const Yaml& yaml = backdrop.yaml;
  // The keys beside `location` are listed too, so a misspelt one is noticed instead of being
  // ignored.
  yaml.ExpectKeys({"path", "nodes", "rows", "location", "things", "roles"});
  const Yaml& location = yaml.At("location");
  location.ExpectKeys({"id", "extent", "camera", "music", "voice"});
  const int id = location.At("id").Int();

  const auto [left, right] = CameraRange(location.Find("extent"));
  const Yaml* camera = location.Find("camera");
  kivoSceneItem row{
      .sceneName = backdrop.source->Stem(),
      .sceneType = static_cast<int>(EKivoSceneType::Normal),
      .sceneTemplate = backdrop.path,
      .camDefaultPos = VectorText({camera ? camera->Number() / kPixelsPerUnit : 0, 0, 0}),
      .camRange = VectorText({left, right})};
  if (const Yaml* music = location.Find("music")) row.sceneBgmId = Sound(book, *music);
  // Has to come before the roles, since DefaultRole looks for the container among the units
  // gathered here.
  if (const Yaml* things = yaml.Find("things")) {
    for (const Placement& placement : book.units.PlacementsOf(*things)) {
      row.sceneUnits.push_back(placement.unit->id);
    }
  }
  if (const Yaml* roles = yaml.Find("roles")) {
    for (const Yaml& item : roles->Items()) {
      row.sceneDefaultRoles.push_back(DefaultRole(book, backdrop, item, row.sceneUnits));
    }
  }
  // The voice row has the location's id. A motif is the same in every language.
  const Yaml* voice = location.Find("voice");
  // 0 stands for no voice. Otherwise the scene refers to the row entered under the same id below.
  row.firstEnterAudio = voice ? id : 0;
  book.Add(book.tables.p_kivoScene, id, row.Columns(), location.At("id").Where());
  if (voice) {
    const int sound = Sound(book, *voice);
    // The same sound goes into both columns.
    book.Add(book.tables.p_localizationAudio, id, localizationAudioItem{sound, sound}.Columns(),
             voice->Where());
  }
}

}  // namespace kivo
