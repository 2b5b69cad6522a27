/*
 * Owns the modules, makes them in StartStep and then steps them in a set order. It also listens
 * for three audio events: one switches voice playing on or off, and the other two lead to
 * PlayVoiceOnce, which plays a line the first time its id is asked for. Until StartStep has run,
 * the module pointers are empty.
 */
#include "host/modules/mono_handle.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "host/ads/ads_module.h"
#include "host/audio/audio_module.h"
#include "host/events/event_dispatcher.h"
#include "host/game_core.h"
#include "host/modules/analytics_module.h"
#include "host/modules/assetbundle_module.h"
#include "host/tables/data_manager.h"

namespace kivo {
namespace {

struct PluggedIn {
  MonoHandle::GuiFactory makeGui;
};

// Null entries are skipped, which covers the panel manager when none is plugged in. The calls are
// virtual, so a module that does not override the step runs the empty one of IModule.
void StepEach(std::initializer_list<IModule*> modules, void (IModule::*step)()) {
  for (IModule* module : modules) {
    if (module) (module->*step)();
  }
}

}  // namespace

void MonoHandle::SetGuiFactory(GuiFactory factory) {
  // Has to happen before StartStep, which reads the factory once; one that is set later gives a
  // started host no panel manager.
  Immortal<PluggedIn>().makeGui = std::move(factory);
}

// Defined here because the header only forward-declares the modules, and unique_ptr needs the
// complete types to delete them.
MonoHandle::MonoHandle() = default;
MonoHandle::~MonoHandle() = default;

AssetbundleModule& MonoHandle::AssetbundleModule() const {
  return *Handle<kivo::AssetbundleModule>(assetbundle_.get());
}

AudioModule& MonoHandle::AudioModule() const { return *Handle<kivo::AudioModule>(audio_.get()); }

AdsModule& MonoHandle::AdsModule() const { return *Handle<kivo::AdsModule>(ads_.get()); }

AnalyticsModule& MonoHandle::AnalyticsModule() const {
  return *Handle<kivo::AnalyticsModule>(analytics_.get());
}

void MonoHandle::StartStep() {
  assetbundle_ = std::make_unique<kivo::AssetbundleModule>();
  if (const GuiFactory& makeGui = Immortal<PluggedIn>().makeGui) gui_ = makeGui();
  audio_ = std::make_unique<kivo::AudioModule>();
  ads_ = std::make_unique<kivo::AdsModule>();
  analytics_ = std::make_unique<kivo::AnalyticsModule>();
  // Every module is made before the first one starts. The asset module leads, since its start
  // loads the tables and the saves.
  StepEach({assetbundle_.get(), audio_.get(), gui_.get(), ads_.get(), analytics_.get()},
           &IModule::StartStep);

  Events().addEventListener(EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE,
                            Bind(this, &MonoHandle::OnVoiceSwitched));
  Events().addEventListener(EGameEvent::GAME_COMMON_AUDIO_EVENT, Bind(this, &MonoHandle::OnVoice));
  Events().addEventListener(EGameEvent::GAME_COMMON_AUDIO_EVENT_WITH_FINISHHANDLE,
                            Bind(this, &MonoHandle::OnVoiceWithFinishHandle));
  // Comes last, so that the first panel opens with the modules started and the voice events
  // already heard.
  if (gui_) gui_->ShowTitle();
}

void MonoHandle::FrameStep() {
  StepEach({assetbundle_.get(), audio_.get(), gui_.get()}, &IModule::FrameStep);
}

void MonoHandle::GuiStep() {
  StepEach({assetbundle_.get(), audio_.get(), gui_.get(), ads_.get(), analytics_.get()},
           &IModule::GuiStep);
}

void MonoHandle::OnVoiceSwitched(const CEvent& e) { IfCheckingAudio = e.data<bool>(); }

void MonoHandle::OnVoice(const CEvent& e) { PlayVoiceOnce(e.data<int>(), nullptr); }

void MonoHandle::OnVoiceWithFinishHandle(const CEvent& e) {
  const auto [voiceId, finishHandle] = e.data<int, AudioFinishHandle>();
  PlayVoiceOnce(voiceId, finishHandle);
}

void MonoHandle::PlayVoiceOnce(int voiceId, AudioFinishHandle finishHandle) {
  // A refused line drops finishHandle without calling it, as does an id with no row below, so a
  // sender cannot count on being called back.
  if (!IfCheckingAudio || std::ranges::count(OnceAudios, voiceId) > 0) return;
  const auto* voice = DataManager::Instance().p_localizationAudio.Dict.Find(voiceId);
  if (!voice) return;
  // Noted only once the row is found, so an unknown id does not use up its turn. Requests for 7, 7
  // and 9 play 7 and 9 once each.
  OnceAudios.push_back(voiceId);
  audio_->PlaySound(voice->In(LanguageKey()), std::move(finishHandle));
}

}  // namespace kivo
