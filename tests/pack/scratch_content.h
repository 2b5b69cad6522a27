#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "pack/common/files.h"
#include "pack/pack.h"

namespace kivo {

// A content folder that a test writes and compiles, and that is gone afterwards.
class ScratchContent {
 public:
  ~ScratchContent() { std::filesystem::remove_all(folder_); }

  void Write(const std::string& name, std::string_view text) const {
    std::filesystem::create_directories((Source() / name).parent_path());
    WriteBytes(Source() / name, text);
  }

  // Answers the mistakes, a line each.
  std::string Pack() const {
    std::string lines;
    for (const std::string& line : PackContent({{Source()}, Output()})) lines += line + "\n";
    return lines;
  }

  std::filesystem::path Source() const { return folder_ / "source"; }
  std::filesystem::path Output() const { return folder_ / "output"; }

 private:
  static inline int count_ = 0;
  const std::filesystem::path folder_ = testing::TempDir() + "kivo-content-" +
                                        std::to_string(getpid()) + "-" + std::to_string(++count_);
};

}  // namespace kivo
