/*
 * Picks a row's value for a language through one shared template, whose return type follows the
 * row's `cn` column: a number for audio, a string for the others.
 */
#include "host/tables/rows.h"

namespace kivo {
namespace {

template <class Row>
decltype(Row::cn) ValueIn(const Row& row, std::string_view languageKey) {
  if (const auto column = LanguageColumn<Row>(languageKey)) return row.*column;
  return {};
}

}  // namespace

int localizationAudioItem::In(std::string_view languageKey) const {
  return ValueIn(*this, languageKey);
}

std::string localizationTextItem::In(std::string_view languageKey) const {
  return ValueIn(*this, languageKey);
}

std::string puzzlePropItem::In(std::string_view languageKey) const {
  return ValueIn(*this, languageKey);
}

}  // namespace kivo
