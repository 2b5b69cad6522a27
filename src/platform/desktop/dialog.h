#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"

namespace kivo {

class Node;

// A dialog inside the window, over everything else. It stays until it is closed or the scene
// changes. Copies refer to the same dialog.
class Dialog {
 public:
  // Shows a template that is built on content/native/_dialog.svg.
  Dialog(std::string_view template_path, std::string title, std::string message);

  // Shows the named button with a caption, and says what a tap on it does.
  Node& SetButton(std::string_view name, std::string caption, Action on_tap) const;
  void Close() const;

 private:
  Handle<Node> root_;
};

}  // namespace kivo
