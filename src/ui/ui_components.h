#pragma once

namespace kivo {

// Lets templates name the components of this folder.
void RegisterUiComponents();

}  // namespace kivo
