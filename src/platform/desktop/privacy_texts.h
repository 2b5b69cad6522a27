#pragma once

namespace kivo {

// The words of the privacy dialog and its pages, in one language.
struct PrivacyTexts {
  struct Page {
    const char* title;
    const char* body;
  };

  Page question, privacy, terms, about;
  const char *accept, *refuse, *back;
};

extern const PrivacyTexts kEnglishPrivacyTexts;
extern const PrivacyTexts kChinesePrivacyTexts;

}  // namespace kivo
