/*
 * Ties component classes to the names that templates use for them; a name changed here must change
 * in those templates too.
 */
#include "ui/ui_components.h"

#include "engine/resources/template.h"
#include "ui/widgets/base_adapter.h"
#include "ui/widgets/effects.h"
#include "ui/widgets/ui_toggle.h"

namespace kivo {

void RegisterUiComponents() {
  RegisterComponent<BaseAdapter>("adapter");
  RegisterComponent<UIToggle>("onOffToggle");
  RegisterComponent<TextSpacing>("textSpacing");
  RegisterComponent<TextureFlow>("textureFlow");
}

}  // namespace kivo
