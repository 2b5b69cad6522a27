#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/signal.h"
#include "host/save/file_system.h"
#include "host/save/save_data.h"
#include "host/util/singleton.h"

namespace kivo {

// One file of the persistent data folder. Trouble with it is told on stderr, and play goes on.
class SaveFile {
 public:
  // An absolute path names a file elsewhere.
  explicit SaveFile(std::filesystem::path name) : name_(std::move(name)) {}

  std::filesystem::path Path() const;
  // Hands the file's text to `parse`. False when there is no file, or when it cannot be read or
  // `parse` throws; such a file is kept beside as *.bad, out of the way of the next save.
  bool Read(const std::function<void(std::string_view)>& parse) const;
  // Replaces the file. After a failure it is as it was.
  void Write(std::string_view text, FileSystem& files) const;

  // Fires each time that any save file has been replaced.
  static Signal<>& OnWritten();

 private:
  std::filesystem::path name_;
};

// Reads and writes the save file of one container class, or else the file at a given path.
template <class Container>
class AbsSaveDataHandler : public Singleton<AbsSaveDataHandler<Container>> {
 public:
  // The saved data; nothing when the file is missing or damaged.
  std::optional<Container> LoadDataFromFile(std::string_view path = {}) const {
    Container data;
    const auto parse = [&](std::string_view text) { data.FromJson(text); };
    if (!FileAt(path).Read(parse)) return std::nullopt;
    return data;
  }

  void SaveToFile(const Container& data, std::string_view path = {}) const {
    FileSystem files;
    FileAt(path).Write(data.ToJson(), files);
  }

 private:
  static SaveFile FileAt(std::string_view path) {
    return SaveFile(path.empty() ? Container::SAVEDATA_FILEPATH : path);
  }
};

using PlayerSaveDataHandlerImpl = AbsSaveDataHandler<PlayerLocalData>;
using PuzzleSaveDataHandlerImpl = AbsSaveDataHandler<PuzzleLocalData>;
using QXSaveDataHandlerImpl = AbsSaveDataHandler<QXKivoSaveData>;

}  // namespace kivo
