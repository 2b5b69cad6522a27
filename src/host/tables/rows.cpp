#include "host/tables/rows.h"

namespace kivo {
namespace {

template <class Row>
decltype(Row::cn) LanguageColumn(const Row& row, std::string_view key) {
  if (key == "cn") return row.cn;
  if (key == "en") return row.en;
  return {};
}

}  // namespace

int localizationAudioItem::In(std::string_view languageKey) const {
  return LanguageColumn(*this, languageKey);
}

std::string localizationTextItem::In(std::string_view languageKey) const {
  return LanguageColumn(*this, languageKey);
}

std::string puzzlePropItem::In(std::string_view languageKey) const {
  return LanguageColumn(*this, languageKey);
}

}  // namespace kivo
