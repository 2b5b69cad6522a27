#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/modules/module.h"

namespace kivo {

// The points at which the game could report what players do. The sink is empty: nothing leaves
// this module.
class AnalyticsModule final : public IModule {
 public:
  void EnterScene(const std::string& sceneName);
  // Does nothing for a location that was not entered.
  void ExitScene(const std::string& sceneName);
  void EnterRingMaker() {}
  void UnlockCorvaneDress() {}
  void FindPuzzleItem(int id);
  void SetPuzzleItem(int id);

  // The sink.
  void LogEvent(std::string_view /*eventName*/) {}
  void LogEvent(std::string_view /*eventName*/, std::string_view /*parameterName*/,
                float /*parameterValue*/) {}
  void SetUserProperty(std::string_view /*eventName*/, std::string_view /*val*/) {}

  // The real time at which each location that is not yet left was entered.
  std::map<std::string, double> SceneStayDict;

 private:
  void LogItemEvent(const std::string& verb, int id);
};

// The running game's module.
AnalyticsModule& Analytics();

}  // namespace kivo
