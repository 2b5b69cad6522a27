#pragma once

#include <nlohmann/json_fwd.hpp>

namespace kivo {

struct TourOptions {
  bool night = false;
  bool screens = false;  // Also measures the title and the map.
};

// Starts the game, visits all its locations by finger and answers the figures.
nlohmann::ordered_json MeasureTour(const TourOptions& options);

}  // namespace kivo
