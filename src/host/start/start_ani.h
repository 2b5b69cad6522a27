#pragma once

#include "engine/scene/component.h"

namespace kivo {

// Opens the privacy dialog as the start scene loads. Accepting it enables the GameStartAnim of the
// same node; refusing quits.
class StartAni final : public Component {
 public:
  void Awake() override;

 private:
  void OnAnswer(bool accepted);
};

}  // namespace kivo
