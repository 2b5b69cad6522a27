#pragma once

#include <string>
#include <string_view>

namespace kivo {

// The name of the user's locale, such as "zh_CN.UTF-8"; empty when none is set.
std::string UserLocale();

// The language of a locale name, as Device::systemLanguage has it.
std::string LanguageOfLocale(std::string_view locale);

// Opens a web page or the store's review page, with no shell in between. Other links could start
// any program, and are only logged.
void OpenInBrowser(const std::string& url);

}  // namespace kivo
