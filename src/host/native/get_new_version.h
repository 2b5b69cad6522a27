#pragma once

#include <string>

#include "engine/scene/component.h"
#include "host/settings.h"

namespace kivo {

// The prompt that offers a new version.
class GetNewVersion final : public Component {
 public:
  // Shows the prompt; its second button opens the game's page in the store.
  void RemindUpdate() const;

  // The game's number in the store.
  std::string platformID = Settings::Current().store_id;
};

}  // namespace kivo
