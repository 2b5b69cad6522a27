#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "engine/scene/actor.h"

namespace kivo {

// One tile of the more-apps list: an image whose first child is the badge. It shows nothing until
// it has both pictures; a tap opens the app's store page.
class recommendApp final : public Actor {
 public:
  void Awake() override;
  void Update() override;

  SpriteRef sprite;   // The app's icon.
  SpriteRef moreApp;  // The badge.
  std::string Link;

 private:
  void OnTap();

  int count = 0;  // Of the times it was shown.
};

}  // namespace kivo
