/*
 * Plays one fixed route through the game and gathers the figures of each stop into a JSON report.
 * A prepared save and a silent sound device have to be in place before the stage starts the game.
 * The bench joins after the first frame, then measures each place as the scripted finger enters
 * it. The order of the stops matters, since the hidden room is entered from the cathedral.
 */
#include "bench/tour.h"

#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/bench.h"
#include "drive/temporary_folder.h"
#include "engine/audio/audio_output.h"
#include "engine/draw/graphics.h"
#include "host/progress/puzzle_event.h"
#include "platform/openal_output.h"

namespace kivo {
namespace {

using Json = nlohmann::ordered_json;

// Keeps three decimals: 1.23456 becomes 1.235.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kibibytes, so 204800 comes out as 200.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

Json ToJson(const Figures& figures) {
  Json json = {{"step_ms", Rounded(figures.stepMs)},
               {"draw_ms", Rounded(figures.drawMs)},
               {"worst_frame_ms", Rounded(figures.worstFrameMs)},
               {"draw_calls", figures.drawCalls},
               {"idle_allocations", figures.idleAllocations}};
  // Figures from MeasureScreen have no building frame and leave this at 0, so the key is left out
  // for them.
  if (figures.buildMs > 0) json["build_ms"] = Rounded(figures.buildMs);
  return json;
}

// A game in which the cathedral is solved, so that its ladder leads to the hidden room.
void WriteSave(const std::filesystem::path& folder, bool night) {
  const auto write = [&](const char* file, const Json& data) {
    // Each file holds a list with a single entry under "Datas". The temporary stream closes at the
    // end of the statement, so the file is complete before the game reads it.
    std::ofstream(folder / file) << Json{{"Datas", Json::array({data})}};
  };
  Json puzzles;
  // Marks each key from the first event to the last, both included, and so relies on the enum
  // keeping the cathedral's events together.
  for (int key = static_cast<int>(EPuzzleEvent::CATHEDRAL_WOOD_CASE_HANDDRUM);
       key <= static_cast<int>(EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED); ++key) {
    puzzles.push_back({{"e", key}, {"v", "1"}});
  }
  write("Puzzle.dat", {{"puzzles", puzzles}});
  write("Player.dat", {{"SaveTime", "2026-01-01 12:00:00"},
                       {"dayTime", night ? 0 : 1},
                       {"FileVersion", 1},
                       {"enterGameTimes", 2},
                       {"bag", {{"BagUnitIds", Json::array()}}},
                       {"ifFirstEnterScene", 0}});
}

// Sound is read, queued and mixed as ever, and then goes nowhere.
void OpenUnheardSound() {
  // Has to be set before the device is opened, as OpenAL Soft chooses its driver by it.
  setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/1);
  AudioOutput::Install(OpenSoundDevice());
  if (!AudioOutput::Installed()) throw std::runtime_error("cannot open the silent sound device");
}

}  // namespace

Json MeasureTour(const TourOptions& options) {
  // The processor time used so far is what it took to load the program.
  const double startMs = NowMs() - 1000.0 * std::clock() / CLOCKS_PER_SEC;
  // Declared before the stage and therefore destroyed after it, so the folder is there for as long
  // as the game runs.
  const TemporaryFolder data;
  WriteSave(data.path, options.night);
  OpenUnheardSound();
  Stage stage({.dataDir = data.path, .contentDir = DefaultContentDir(), .headless = true}, "", {});
  // Drawn by hand, because the hook that draws comes with the bench. This way the first frame is
  // measured without it.
  DrawScreen();
  const double firstFrameMs = NowMs() - startMs;

  Bench bench(stage);
  Json screens;
  // The privacy card is tapped only if it is there. The last step makes sure that the save's time
  // of day has taken effect.
  bench.Do({"when exists privacy/card/accept then tap privacy/card/accept",
            "wait until touchable UIInit/btn_start within 20",
            options.night ? "expect not day" : "expect day"});
  if (options.screens) screens["title"] = ToJson(bench.MeasureScreen());
  bench.Do({"tap UIInit/btn_start", "wait until panel Bigmap within 20"});
  if (options.screens) screens["map"] = ToJson(bench.MeasureScreen());

  Json locations;
  for (const std::string name :
       {"hotel", "lawn", "ready_room", "makeup_room", "seashore", "cathedral"}) {
    // The tour is on the map already when the first location is due; from then on it has to go
    // back there first.
    if (!locations.empty()) bench.Do({"tap btn_back", "wait until panel Bigmap"});
    bench.SampleFloor();
    bench.Do({"tap building:" + name});
    locations[name] = ToJson(bench.MeasureLocation());
  }
  // Starts from the cathedral, which must therefore stay last in the list above.
  bench.Do(
      {"tap door/off", "tap ladder/wall", "wait until state ladder hidden", "tap ladder/ladder"});
  locations["hidden_room"] = ToJson(bench.MeasureLocation());
  // Two steps back are needed here: the hidden room leads to the cathedral, and only that leads to
  // the map.
  bench.Do({"expect scene hidden_room", "tap btn_back", "wait until scene cathedral",
            "wait until panel KivoInteract", "tap btn_back", "wait until panel Bigmap",
            "tap building:hotel"});
  // A location that is parked and brought back costs what it did at first.
  const Json revisited = {{"hotel", ToJson(bench.MeasureLocation())}};
  // The peak never falls, so reading it after the last visit covers the whole tour.
  const double peakRssMb = PeakRssMb();
  bench.SampleFloor();

  Json report = {{"floor_ms", Rounded(bench.FloorMs())},
                 {"first_frame_ms", Rounded(firstFrameMs)},
                 {"peak_rss_mb", Rounded(peakRssMb)},
                 {"locations", locations},
                 {"revisited", revisited}};
  if (options.screens) report["screens"] = screens;
  return report;
}

}  // namespace kivo
