/*
 * Turns scene visits and puzzle item steps into event names and passes them to LogEvent. Entering
 * a scene stores the time in SceneStayDict, and leaving takes it out again to work out the stay.
 */
#include "host/modules/analytics_module.h"

#include "engine/core/time.h"
#include "host/game_core.h"
#include "host/tables/data_manager.h"

namespace kivo {

void AnalyticsModule::EnterScene(const std::string& sceneName) {
  SceneStayDict[sceneName] = Time::RealTime();
  LogEvent(sceneName + "进入");
}

void AnalyticsModule::ExitScene(const std::string& sceneName) {
  // Reading the entry also removes it, so a second exit without a new entry reports nothing.
  // Entered at 10.0 and left at 72.5, the stay is 62.5 seconds.
  const auto entered = SceneStayDict.extract(sceneName);
  if (!entered) return;
  LogEvent(sceneName + "退出", "seconds", static_cast<float>(Time::RealTime() - entered.mapped()));
}

void AnalyticsModule::FindPuzzleItem(int id) { LogItemEvent("找到", id); }

void AnalyticsModule::SetPuzzleItem(int id) { LogItemEvent("放置", id); }

void AnalyticsModule::LogItemEvent(const std::string& verb, int id) {
  if (const auto* item = DataManager::Instance().GetPuzzlePropItemByID(id)) {
    LogEvent(verb + item->desc);
  }
}

AnalyticsModule& Analytics() { return GameCore::Instance().MonoHandle().AnalyticsModule(); }

}  // namespace kivo
