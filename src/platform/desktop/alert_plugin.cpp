/*
 * Serves the plug-in call showAlertView with a dialog of one or two buttons, and tells the
 * listener the index of the one tapped.
 */
#include <stdexcept>

#include "engine/canvas/rect_transform.h"
#include "platform/desktop/dialog.h"
#include "platform/desktop/plugins.h"

namespace kivo {
namespace {

void ShowAlertView(const AndroidArgs& args) {
  const auto& strings = std::get<std::vector<std::string>>(args.at(0));
  const auto& listener = std::get<AndroidRef>(args.at(1));
  // The first two strings go to the dialog itself and the rest to its buttons: 3 strings give 1
  // button, 4 give 2.
  const int buttons = static_cast<int>(strings.size()) - 2;
  if (buttons < 1 || buttons > 2) throw std::logic_error("an alert has one or two buttons");

  const Dialog dialog("native/alert", strings[0], strings[1]);
  for (int index = 0; index < buttons; ++index) {
    // The capture copies the dialog, the listener and the index, so the callback does not need
    // args to last.
    Node& button = dialog.SetButton(index == 0 ? "first" : "second", strings[2 + index], [=] {
      dialog.Close();
      listener->Call("onButtonTapped", {index});
    });
    RectTransform& rect = RectOf(button);
    if (buttons == 1) rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
  }
}

}  // namespace

AndroidRef MakeAlertPlugin() {
  return std::make_shared<AndroidProxy>("the alert plug-in",
                                        AndroidProxy::Methods{{"showAlertView", ShowAlertView}});
}

}  // namespace kivo
