#include <fmt/format.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "bench/bench.h"
#include "drive/temporary_folder.h"
#include "engine/draw/graphics.h"

namespace kivo {
namespace {

using Json = nlohmann::ordered_json;

double Rounded(double value) { return std::round(value * 100) / 100; }

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

Json ToJson(const LocationFigures& figures) {
  return {{"step_ms", Rounded(figures.stepMs)},
          {"draw_ms", Rounded(figures.drawMs)},
          {"worst_frame_ms", Rounded(figures.worstFrameMs)},
          {"draw_calls", figures.drawCalls},
          {"idle_allocations", figures.idleAllocations},
          {"build_ms", Rounded(figures.buildMs)}};
}

// With the star puzzle solved, the cathedral's ladder leads to the hidden room.
Json Run() {
  const TemporaryFolder data;
  const double startMs = NowMs();
  Stage stage({.dataDir = data.path, .contentDir = DefaultContentDir(), .headless = true}, "", {});
  DrawScreen();
  const double firstFrameMs = NowMs() - startMs;

  Bench bench(stage);
  for (const char* step : {"wait until exists privacy/card/accept", "tap privacy/card/accept",
                           "wait until touchable UIInit/btn_start within 20",
                           "tap UIInit/btn_start", "wait until panel Bigmap within 20"}) {
    bench.Do(step);
  }

  Json locations;
  for (const std::string name :
       {"hotel", "lawn", "ready_room", "makeup_room", "seashore", "cathedral"}) {
    locations[name] =
        ToJson(bench.Measure({"tap building:" + name, "wait until panel KivoInteract"}));
    bench.Do("tap btn_back");
    bench.Do("wait until panel Bigmap");
  }
  const double peakRssMb = PeakRssMb();

  return {{"floor_ms", Rounded(bench.FloorMs())},
          {"first_frame_ms", Rounded(firstFrameMs)},
          {"peak_rss_mb", Rounded(peakRssMb)},
          {"locations", locations}};
}

}  // namespace
}  // namespace kivo

int main(int argc, char** argv) {
  const bool compact = argc == 2 && std::string_view(argv[1]) == "--json";
  if (argc > 1 && !compact) {
    fmt::print(stderr, "usage: kivo-bench [--json]   (with --json the figures come on one line)\n");
    return EXIT_FAILURE;
  }
  try {
    fmt::print("{}\n", kivo::Run().dump(compact ? -1 : 2));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "kivo-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
