#pragma once

#include "ui/panels/ui_base.h"

namespace kivo {

// Has an id and a layer but no template, so it is never shown: the toy car opens the tube panel.
class UICarPuzzle final : public Panel<UIPanelID::CarPuzzle> {};

}  // namespace kivo
