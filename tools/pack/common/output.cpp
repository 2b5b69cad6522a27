#include "pack/common/output.h"

#include <algorithm>
#include <fstream>

#include "pack/common/files.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;

// The stamp on its first line, then one file name a line.
constexpr char kManifest[] = ".manifest";

bool StaysInside(const fs::path& name) {
  return name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

}  // namespace

PackOutput::PackOutput(fs::path folder) : folder_(std::move(folder)) {
  std::ifstream manifest(folder_ / kManifest);
  std::getline(manifest, earlier_stamp_);
  for (std::string name; std::getline(manifest, name);) {
    if (!name.empty() && StaysInside(name)) earlier_.insert(name);
  }
}

void PackOutput::Write(const std::string& name, std::string_view bytes) {
  const fs::path file = Claim(name);
  if (fs::exists(file) && ReadBytes(file) == bytes) return;
  ReplaceFile(file, [&](const fs::path& scratch) { WriteBytes(scratch, bytes); });
}

void PackOutput::Copy(const std::string& name, const fs::path& source) {
  // A copy carries its source's time, which saves reading large files to compare them.
  const fs::path file = Claim(name);
  const auto time = fs::last_write_time(source);
  if (fs::exists(file) && fs::last_write_time(file) == time &&
      fs::file_size(file) == fs::file_size(source)) {
    return;
  }
  ReplaceFile(file, [&](const fs::path& scratch) {
    fs::copy_file(source, scratch);
    fs::last_write_time(scratch, time);
  });
}

void PackOutput::Finish(const std::string& stamp) {
  for (const std::string& name : earlier_) {
    if (written_.contains(name)) continue;
    // Its folders go with it, as far as they are empty.
    std::error_code in_use;
    for (fs::path path = name; !path.empty() && !in_use; path = path.parent_path()) {
      fs::remove(folder_ / path, in_use);
    }
  }
  SaveManifest(stamp);
}

void PackOutput::Abandon() {
  written_.merge(earlier_);
  SaveManifest("");
}

bool PackOutput::IsCurrent(const std::string& stamp) const {
  return stamp == earlier_stamp_ && std::ranges::all_of(earlier_, [&](const std::string& name) {
           return fs::exists(folder_ / name);
         });
}

fs::path PackOutput::Claim(const std::string& name) {
  if (!StaysInside(name)) throw std::runtime_error("'" + name + "' is outside the content");
  std::lock_guard lock(mutex_);
  // From the first write on, the old stamp no longer describes the folder.
  if (written_.empty() && !earlier_stamp_.empty()) {
    written_ = earlier_;
    SaveManifest("");
    written_.clear();
  }
  if (!written_.insert(name).second) throw std::runtime_error("'" + name + "' is made twice");
  return folder_ / name;
}

void PackOutput::SaveManifest(const std::string& stamp) const {
  std::string text = stamp + "\n";
  for (const std::string& name : written_) text += name + "\n";
  ReplaceFile(folder_ / kManifest, [&](const fs::path& scratch) { WriteBytes(scratch, text); });
}

}  // namespace kivo
