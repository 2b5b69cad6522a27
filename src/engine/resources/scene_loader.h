#pragma once

#include <string>

namespace kivo {

// In the next frame, destroys every root that does not survive scene loads. The
// children of the template "scenes/<name>" become the new roots.
void LoadScene(std::string name);
// The name of the scene loaded last.
const std::string& ActiveSceneName();

}  // namespace kivo
