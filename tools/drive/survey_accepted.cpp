#include "drive/survey_accepted.h"

#include <array>

namespace kivo {
namespace {

struct Accepted {
  std::string_view name;  // Its last segments are enough.
  Leniency leniency;
  std::string_view because;
};

// Every exception that the survey makes, in one place.
constexpr std::array<Accepted, 0> kAccepted = {{}};

bool Names(std::string_view entry, std::string_view name) {
  return name == entry || (name.size() > entry.size() && name.ends_with(entry) &&
                           name[name.size() - entry.size() - 1] == '/');
}

}  // namespace

std::string_view AcceptedBecause(std::string_view name, Leniency leniency) {
  for (const Accepted& accepted : kAccepted) {
    if (accepted.leniency == leniency && Names(accepted.name, name)) return accepted.because;
  }
  return {};
}

}  // namespace kivo
