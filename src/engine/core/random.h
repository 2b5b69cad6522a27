#pragma once

#include <cstdint>
#include <iterator>

namespace kivo {

// A seeded sequence of random numbers, the same on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

  // From min up to but not including max; min when the range is empty.
  int Range(int min, int max);
  // From min to max.
  float Range(float min, float max);

  // One element of a container that is not empty.
  template <class Container>
  decltype(auto) Pick(Container& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

// The game's source. The application seeds it by assigning to it.
RandomSource& Random();

}  // namespace kivo
