#pragma once

namespace kivo {

// Showing the HUD with this enters a location.
struct DKivoInteract {
  int kivoSceneId = 0;
};

}  // namespace kivo
