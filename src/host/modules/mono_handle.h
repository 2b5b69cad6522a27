#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "host/modules/module.h"

namespace kivo {

class AdsModule;
class AnalyticsModule;
class AssetbundleModule;
class AudioModule;
class CEvent;

// Makes, starts and steps the modules, and plays the voice lines that events ask for.
class MonoHandle : public Object {
 public:
  using GuiFactory = std::function<std::unique_ptr<IGUIModule>()>;

  // Names what makes the panel manager. Without one, the host opens no panel.
  static void SetGuiFactory(GuiFactory factory);

  MonoHandle();
  ~MonoHandle() override;

  // Null when no panel manager is plugged in.
  IGUIModule* GuiModule() const { return gui_.get(); }
  // Each throws until the start step has made that module.
  kivo::AssetbundleModule& AssetbundleModule() const;
  kivo::AudioModule& AudioModule() const;
  kivo::AdsModule& AdsModule() const;
  kivo::AnalyticsModule& AnalyticsModule() const;

  // Boots the game and opens the title.
  void StartStep();
  void FrameStep();
  void GuiStep();

  // The voice lines already played in this run; each is heard only once.
  std::vector<int> OnceAudios;
  // Voice events are obeyed only while this is true.
  bool IfCheckingAudio = true;

 private:
  void OnVoiceSwitched(const CEvent& e);
  void OnVoice(const CEvent& e);
  void OnVoiceWithFinishHandle(const CEvent& e);
  void PlayVoiceOnce(int voiceId, Delegate<void()> finishHandle);

  std::unique_ptr<kivo::AssetbundleModule> assetbundle_;
  std::unique_ptr<IGUIModule> gui_;
  std::unique_ptr<kivo::AudioModule> audio_;
  std::unique_ptr<kivo::AdsModule> ads_;
  std::unique_ptr<kivo::AnalyticsModule> analytics_;
};

}  // namespace kivo
