#include "engine/engine_components.h"

#include "engine/resources/template.h"

namespace kivo {

void RegisterEngineComponents() {
  // Drawing

  // Motion and sound

  // Touch and canvas
}

}  // namespace kivo
