/*
 * Small services around the user's environment: locale, language and browser.
 */
#include "platform/system.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace kivo {

std::string UserLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset, so the next one is tried.
    if (value && *value) return value;
  }
  return "";
}

std::string LanguageOfLocale(std::string_view locale) {
  return locale.starts_with("zh") ? "Chinese" : "English";
}

void OpenInBrowser(const std::string& url) {
  const bool isPage =
      url.starts_with("https://") || url.starts_with("http://") || url.starts_with("itms-apps://");
  // A link with another scheme never reaches SDL_OpenURL, as the first test settles it.
  if (!isPage || SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open " + url);
}

}  // namespace kivo
