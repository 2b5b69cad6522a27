#pragma once

namespace kivo {

// Lists the panel classes, and plugs the panel manager into the folders that come before it.
void PlugInPanels();

}  // namespace kivo
