#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kivo {

// Ends a play script; the text says why, and the runner adds the line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words of one step, read from left to right. Every reader throws ScriptError on a misfit.
class Words {
 public:
  // Splits at blanks, keeps "quoted text" whole and drops a trailing "# comment".
  explicit Words(std::string_view line);

  bool AtEnd() const { return next_ == words_.size(); }
  // Takes the next word; `what` names it in the error when there is none.
  std::string Take(std::string_view what);
  // Takes the next word as a number.
  float TakeNumber(std::string_view what);
  // Takes the next word only if it is `word`.
  bool Accept(std::string_view word);
  // Takes the next word, which must be `word`.
  void Require(std::string_view word);
  // Takes "`keyword` NUMBER" if it comes next, else gives `fallback`.
  float Option(std::string_view keyword, float fallback);
  // The same for a pair that closes the line, whatever comes before it.
  float FinalOption(std::string_view keyword, float fallback);
  // Takes "X,Y" in screen pixels; a number with "%" is a share of the screen's width or height.
  Vec2 TakePixels(std::string_view what);
  // Fails if a word is left over.
  void RequireEnd() const;

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

// The whole of `text` as a number; `what` names it in the error.
float ParseNumber(std::string_view text, std::string_view what);
// The whole of `text` as Words::TakePixels reads it.
Vec2 ParsePixels(std::string_view text, std::string_view what);

}  // namespace kivo
