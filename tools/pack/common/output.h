#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace kivo {

// The folder of compiled content. Files that would not change are left untouched. Thread-safe.
class PackOutput {
 public:
  explicit PackOutput(std::filesystem::path folder);

  // Gives the file `name` ("audio/pop.wav") these bytes / the bytes of `source`. Throws when the
  // name leaves the folder or was already written in this run.
  void Write(const std::string& name, std::string_view bytes);
  void Copy(const std::string& name, const std::filesystem::path& source);

  // Removes what earlier runs wrote and this one did not, and records that the folder now answers
  // to `stamp`. Files that no run wrote are never touched.
  void Finish(const std::string& stamp);
  // Records this run's files, so that a later run can remove them, but no stamp.
  void Abandon();
  // Whether the last run finished with this stamp and all its files are still there.
  bool IsCurrent(const std::string& stamp) const;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path Claim(const std::string& name);
  void SaveManifest(const std::string& stamp) const;

  std::filesystem::path folder_;
  std::string earlier_stamp_;
  std::set<std::string> earlier_;
  std::mutex mutex_;
  std::set<std::string> written_;
};

}  // namespace kivo
