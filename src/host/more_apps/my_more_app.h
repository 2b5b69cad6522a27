#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/actor.h"
#include "host/more_apps/sever_data.h"

namespace kivo {

class recommendApp;

// Fills the tiles of its child "phone" or "pad" with the maker's other apps, if the settings name
// a host that lists them.
// Fields: "IsPad" (use the pad group on any screen).
class MyMoreApp final : public Actor {
 public:
  void Load(const Fields& fields) override;
  void Start() override;
  void Update() override;

  bool IsPad = false;
  // The answer, once a good one has come.
  std::optional<SeverData> data;

 private:
  Routine RequestList();
  Routine DownloadBadge(std::string url);
  Routine DownloadIcon(std::string url, Handle<recommendApp> tile);

  std::vector<Handle<recommendApp>> Apps;  // The tiles of the group in use.
  bool isShowApps = false;
};

}  // namespace kivo
