/*
 * Turns exceptions and reports into "place: reason" messages and collects them under one mutex.
 */
#include "pack/common/diagnostics.h"

#include <set>

namespace kivo {

std::string SourceLocation::Text() const {
  return line > 0 ? file + ":" + std::to_string(line) : file;
}

ContentError::ContentError(const SourceLocation& where, const std::string& reason)
    : std::runtime_error(where.Text() + ": " + reason) {}

void Diagnostics::Report(const SourceLocation& where, const std::string& reason) {
  Add(ContentError(where, reason).what());
}

bool Diagnostics::Guard(const SourceLocation& where, const std::function<void()>& work) {
  try {
    work();
    // This handler must come first: a ContentError already carries its place in its message, and
    // the general one below would put `where` in front of it again.
    return true;
  } catch (const ContentError& error) {
    Add(error.what());
  } catch (const std::exception& error) {
    Report(where, error.what());
  }
  return false;
}

bool Diagnostics::Failed() const {
  std::lock_guard lock(mutex_);
  return !messages_.empty();
}

std::vector<std::string> Diagnostics::Messages() const {
  std::lock_guard lock(mutex_);
  // The set drops repeats and sorts by plain text, so the result doesn't depend on which thread
  // reported first.
  const std::set<std::string> sorted(messages_.begin(), messages_.end());
  return {sorted.begin(), sorted.end()};
}

void Diagnostics::Add(std::string message) {
  std::lock_guard lock(mutex_);
  messages_.push_back(std::move(message));
}

}  // namespace kivo
