#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "host/save/file_system.h"
#include "host/save/save_data.h"
#include "host/util/singleton.h"

namespace kivo {

// One file of the persistent data folder. Trouble with it is told on stderr, and play goes on.
class SaveFile {
 public:
  explicit SaveFile(std::string_view name) : name_(name) {}

  std::filesystem::path Path() const;
  // Hands the file's text to `parse`. False when there is no file, or when it cannot be read or
  // `parse` throws; such a file is kept beside as *.bad, out of the way of the next save.
  bool Read(const std::function<void(std::string_view)>& parse) const;
  // Replaces the file. After a failure it is as it was.
  void Write(std::string_view text, FileSystem& files) const;

 private:
  std::string_view name_;
};

// Reads and writes the save file of one container class.
template <class Container>
class AbsSaveDataHandler : public Singleton<AbsSaveDataHandler<Container>> {
 public:
  // The saved data; nothing when the file is missing or damaged.
  std::optional<Container> LoadDataFromFile() const {
    Container data;
    if (!file_.Read([&](std::string_view text) { data.FromJson(text); })) return std::nullopt;
    return data;
  }

  void SaveToFile(const Container& data) const {
    FileSystem files;
    file_.Write(data.ToJson(), files);
  }

 private:
  SaveFile file_{Container::kFileName};
};

using PlayerSaveDataHandlerImpl = AbsSaveDataHandler<PlayerLocalData>;
using PuzzleSaveDataHandlerImpl = AbsSaveDataHandler<PuzzleLocalData>;
using QXSaveDataHandlerImpl = AbsSaveDataHandler<QXKivoSaveData>;

}  // namespace kivo
