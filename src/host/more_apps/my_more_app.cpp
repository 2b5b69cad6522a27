/*
 * Chooses the pad or the phone group, gathers its tiles and asks a host for a list of apps.
 * RequestList stores the parsed answer in data and raises isShowApps; the next Update that sees
 * both starts one download for the shared badge and one for each icon. The pictures reach the
 * tiles as they arrive, in no fixed order.
 */
#include "host/more_apps/my_more_app.h"

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/net/http.h"
#include "engine/scene/node.h"
#include "host/more_apps/recommend_app.h"
#include "host/native/platform_names.h"
#include "host/settings.h"
#include "host/util/text.h"

namespace kivo {
namespace {

constexpr float kNarrowestPhone = 1.5f;

// Takes a screen for a pad when its width is less than 1.5 times its height: 2048 x 1536 gives
// about 1.33 and counts, 2340 x 1080 gives about 2.17 and does not. A model name that starts with
// "pad" counts at any ratio.
bool RunsOnPad() {
  const float ratio = Screen::Size().x / Screen::Size().y;
  Log::Info(fmt::format("screen {} x {}, ratio {}", Screen::Width(), Screen::Height(), ratio));
  return ratio < kNarrowestPhone || Trimmed(LowerCase(Device::Current().model)).starts_with("pad");
}

// Leaves `sprite` as it is when no picture comes.
Routine DownloadSprite(std::string url, SpriteRef& sprite) {
  HttpResponse response;
  co_await HttpGet(url, response);
  if (const TextureRef texture = Texture::FromImageBytes(response.body)) {
    sprite = Sprite::Create(texture, {{0, 0}, {texture->Width(), texture->Height()}}, {0, 0});
  }
}

}  // namespace

void MyMoreApp::Load(const Fields& fields) { IsPad = fields["IsPad"].AsBool(false); }

void MyMoreApp::Start() {
  if (RunsOnPad()) IsPad = true;
  Node& pad = GetNode().At("pad");
  Node& phone = GetNode().At("phone");
  for (const auto& tile : (IsPad ? pad : phone).Children()) {
    Apps.emplace_back(tile->At<recommendApp>());
  }
  StartRoutine(this, RequestList());
  pad.SetActive(IsPad);
  phone.SetActive(!IsPad);
}

void MyMoreApp::Update() {
  // An answer that cannot be parsed raises the flag but leaves data empty, so nothing is
  // downloaded.
  if (!isShowApps || !data) return;
  // Lowered at once, or each later frame would start the downloads again.
  isShowApps = false;
  StartRoutine(this, DownloadBadge(data->baseUrl + data->more));
  Log::Info(std::to_string(data->apps.size()));
  // Stops at the shorter list: 6 tiles and 4 apps fill 4 tiles, while 4 tiles and 6 apps leave 2
  // apps out.
  for (std::size_t i = 0; i < std::min(Apps.size(), data->apps.size()); ++i) {
    StartRoutine(this, DownloadIcon(data->baseUrl + data->apps[i].icon, Apps[i]));
    Apps[i]->Link = data->apps[i].link;
  }
}

Routine MyMoreApp::RequestList() {
  const std::string& host = Settings::Current().more_apps_host;
  if (host.empty()) co_return;

  const std::string url = fmt::format("{}/cp/getNuvexInfo?app_id={}&platform={}", host,
                                      Device::Current().identifier, Platform::Huawei);
  HttpResponse response;
  co_await HttpGet(url, response);
  Log::Info(response.body);
  data = SeverData::Parse(response.body);
  isShowApps = true;
}

// Takes the address by value, because a coroutine keeps its own copy while it waits, whereas a
// reference to the caller's temporary would dangle.
Routine MyMoreApp::DownloadBadge(std::string url) {
  SpriteRef badge;
  co_await DownloadSprite(url, badge);
  // After a failed download the badge is still empty, and the tiles then stay unshown.
  for (const auto& tile : Apps) tile->moreApp = badge;
}

Routine MyMoreApp::DownloadIcon(std::string url, Handle<recommendApp> tile) {
  SpriteRef icon;
  co_await DownloadSprite(url, icon);
  tile->sprite = icon;
}

}  // namespace kivo
