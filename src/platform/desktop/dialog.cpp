/*
 * Builds a dialog from a template whose root carries a canvas and whose card holds the texts and
 * buttons; each button gets its caption and action separately.
 */
#include "platform/desktop/dialog.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/core/screen.h"
#include "engine/resources/template.h"

namespace kivo {

Dialog::Dialog(std::string_view template_path, std::string title, std::string message)
    : root_(Instantiate(template_path)) {
  // Cross-multiplied test for wider than 16:9: at 1920x1080 both sides are 17280, so 0 is passed,
  // while 2000x1080 gives 18000 and passes 1.
  const bool wide = Screen::Width() * 9 > Screen::Height() * 16;
  root_->At<Canvas>().SetMatchWidthOrHeight(wide ? 1 : 0);
  root_->At<Text>("card/title").SetText(std::move(title));
  root_->At<Text>("card/message").SetText(std::move(message));
}

Node& Dialog::SetButton(std::string_view name, std::string caption, Action on_tap) const {
  Node& button = root_->At("card").At(name);
  button.SetActive(true);
  button.At<Text>("caption").SetText(std::move(caption));
  button.At<Button>().onClick.Add(Bind(root_.Get(), std::move(on_tap)));
  return button;
}

void Dialog::Close() const { root_->Destroy(); }

}  // namespace kivo
