/*
 * Puts the privacy question in a dialog and reports the answer to a listener through
 * onPrivacyClosed. An empty file in the persistent data folder marks acceptance, and once it
 * exists the question is skipped. The text pages open as dialogs of their own, so closing one
 * leaves the question open.
 */
#include <fstream>

#include "engine/core/device.h"
#include "engine/core/fault.h"
#include "platform/desktop/dialog.h"
#include "platform/desktop/plugins.h"
#include "platform/desktop/privacy_texts.h"

namespace kivo {
namespace {

std::filesystem::path AcceptanceFile() {
  return Device::Current().persistentDataPath / "privacy_accepted";
}

void RememberAcceptance() {
  // A full disk must not keep the answer from arriving; the question only comes again next time.
  if (!std::ofstream(AcceptanceFile())) TellOnStderr("cannot save " + AcceptanceFile().string());
}

void ShowPage(const PrivacyTexts& texts, const PrivacyTexts::Page& page) {
  const Dialog dialog("native/page", page.title, page.body);
  dialog.SetButton("back", texts.back, [dialog] { dialog.Close(); });
}

void Ask(const PrivacyTexts& texts, const AndroidRef& listener) {
  // Only the file's existence counts. An error in the check reads as not accepted, so the question
  // is shown and nothing is thrown.
  if (std::error_code ignored; std::filesystem::exists(AcceptanceFile(), ignored)) {
    listener->Call("onPrivacyClosed", {true});
    return;
  }

  const Dialog dialog("native/privacy", texts.question.title, texts.question.body);
  // Refusing writes nothing, so the next init asks again. The listener is called last, after the
  // attempt to save an acceptance.
  const auto answer = [dialog, listener](bool accepted) {
    dialog.Close();
    if (accepted) RememberAcceptance();
    listener->Call("onPrivacyClosed", {accepted});
  };
  dialog.SetButton("privacy", texts.privacy.title, [&texts] { ShowPage(texts, texts.privacy); });
  dialog.SetButton("terms", texts.terms.title, [&texts] { ShowPage(texts, texts.terms); });
  dialog.SetButton("accept", texts.accept, [answer] { answer(true); });
  dialog.SetButton("refuse", texts.refuse, [answer] { answer(false); });
}

}  // namespace

AndroidRef MakePrivacyPlugin(const PrivacyTexts& texts) {
  using Args = const AndroidArgs&;
  // The methods hold the texts by reference, so the texts must outlive the plug-in and its open
  // dialogs.
  return std::make_shared<AndroidProxy>(
      "the privacy plug-in",
      AndroidProxy::Methods{
          {"init", [&texts](Args args) { Ask(texts, std::get<AndroidRef>(args.at(1))); }},
          {"showPrivacy", [&texts](Args) { ShowPage(texts, texts.privacy); }},
          {"showProtocol", [&texts](Args) { ShowPage(texts, texts.terms); }},
          {"showAbout", [&texts](Args) { ShowPage(texts, texts.about); }},
      });
}

}  // namespace kivo
