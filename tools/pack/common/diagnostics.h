#pragma once

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace kivo {

// A place in a source file. Line 0 stands for the file as a whole.
struct SourceLocation {
  std::string file;
  int line = 0;

  // "file:line", or the file alone.
  std::string Text() const;
};

// A mistake in the content. Its message reads "file:line: reason".
class ContentError : public std::runtime_error {
 public:
  ContentError(const SourceLocation& where, const std::string& reason);
};

// Gathers the mistakes of one run, so that the author sees all of them at once. Thread-safe.
class Diagnostics {
 public:
  // Records a mistake and lets the caller go on.
  void Report(const SourceLocation& where, const std::string& reason);
  // Runs `work` and records what it throws; errors that name no place are put down to `where`.
  // Answers whether it ran to its end.
  bool Guard(const SourceLocation& where, const std::function<void()>& work);

  bool Failed() const;
  // The messages, sorted and without repeats.
  std::vector<std::string> Messages() const;

 private:
  void Add(std::string message);

  mutable std::mutex mutex_;
  std::vector<std::string> messages_;
};

}  // namespace kivo
