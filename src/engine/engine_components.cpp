#include "engine/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/resources/template.h"

namespace kivo {

void RegisterEngineComponents() {
  // Drawing

  // Motion and sound
  RegisterComponent<AudioSource>("audio");

  // Touch and canvas
  RegisterComponent<Collider2D>("collider");
}

}  // namespace kivo
