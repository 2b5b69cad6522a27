/*
 * Carries a change of the time of day to the scenery and fades between the two looks. A tap on the
 * sun or moon dispatches UPDATE_DAYTIME_STATE; a receiver stores the new time in `dayType` and
 * then runs its own ChangeDayTime(). One number drives both looks: daylight, 1 by day and 0 at
 * night, with the night side shown at 1 minus it. The base SetUp() has to run first, since
 * Daylight() reads the `dayType` that it sets.
 */
#include "scene_behaviours/common_and_outdoor/common/day_and_night.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "host/audio/audio_module.h"
#include "host/progress/player_manager.h"

namespace kivo {
namespace {

// What UPDATE_DAYTIME_STATE carries.
constexpr int kDayTime = 1;
constexpr int kNightTime = 0;

}  // namespace

void DaytimeChangeReceiver_CB::SetUp() {
  dayType = IsDay() ? EDayTimeType::Day : EDayTimeType::Night;
  Listen(EGameEvent::UPDATE_DAYTIME_STATE, &DaytimeChangeReceiver_CB::UpdateDayTimeState);
}

// Any value but 1 counts as night. A repeated event with the same time does nothing, so no fade
// restarts.
void DaytimeChangeReceiver_CB::UpdateDayTimeState(int dayTime) {
  const EDayTimeType target = dayTime == kDayTime ? EDayTimeType::Day : EDayTimeType::Night;
  if (std::exchange(dayType, target) != target) ChangeDayTime();
}

void ChangeSunMoon_CB::SetUp() {
  DaytimeChangeReceiver_CB::SetUp();
  sun = At<Armature>(SUN_NAME);
  moon = At<Armature>(MOON_NAME);
  ShowDaylight(Daylight());
  WhenClicked(&ChangeSunMoon_CB::ClickHandle);
  const bool isDaylight = true;
  // `isDaylight` makes a light receiver file this unit under its daytime sources, which follow
  // UPDATE_DAYTIME_LIGHT_INTENSITY.
  Events().dispatch(EGameEvent::INIT_LIGHT_STATE,
                    DKValue{Handle<IKivoUnit>(this), IsDay(), isDaylight});
}

void ChangeSunMoon_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  sun->SetSortingOrder(baseOrder + 2);
  moon->SetSortingOrder(baseOrder + 3);
  if (ifSaveOrder) SetRenderOrder({baseOrder, baseOrder + 3});
}

void ChangeSunMoon_CB::ShowDaylight(float daylight) {
  sun->SetTint(Color().WithAlpha(daylight));
  moon->SetTint(Color().WithAlpha(1 - daylight));
  sun->SetSeen(daylight > 0);
  moon->SetSeen(daylight < 1);
}

void ChangeSunMoon_CB::ClickHandle() {
  if (crossFade_.IsRunning() || Time::RealTime() - latestChangeTime <= kFadeSeconds) return;
  Events().dispatch(EGameEvent::UPDATE_DAYTIME_STATE, IsDay() ? kNightTime : kDayTime);
  PlaySound(kDaytimeChangeSound);
  // This carries no value: the light receivers ask IsDay() when it arrives, so it goes out after
  // the state event.
  Events().dispatch(EGameEvent::UPDATE_DAYTIME_LIGHT_INTENSITY);
  latestChangeTime = Time::RealTime();
  crossFade_ = Run(CrossFade());
}

Routine ChangeSunMoon_CB::CrossFade() {
  // The change has just shown the new body outright; the fade starts from the old one.
  ShowDaylight(1 - Daylight());
  co_await NextFrame();
  // `old` is the share of the leaving body. At 0.25, a change to day gives a daylight of |1 -
  // 0.25| = 0.75, and one to night |0 - 0.25| = 0.25.
  const Tween fade = TweenValue(this, 1, 0, kFadeSeconds,
                                [this](float old) { ShowDaylight(std::abs(Daylight() - old)); });
  while (fade.IsRunning()) co_await NextFrame();
}

void ChangeTimeSpriteReceiver_CB::SetUp() {
  DaytimeChangeReceiver_CB::SetUp();
  spDays = At(DAY_NODE_NAME).AllInChildren<SpriteRenderer>(Inactive::Include);
  spNights = At(NIGHT_NODE_NAME).AllInChildren<SpriteRenderer>(Inactive::Include);
  animatorsByDay_ = At(DAY_NODE_NAME).AllInChildren<Animator>(Inactive::Include);
  animatorsByNight_ = At(NIGHT_NODE_NAME).AllInChildren<Animator>(Inactive::Include);
  ShowDaylight(Daylight());
}

void ChangeTimeSpriteReceiver_CB::ChangeDayTime() {
  // A fade that still runs must end here, or two tweens would write the same alphas. The new one
  // starts from the full old look, not from the alpha reached so far.
  fade_.Kill();
  ShowDaylight(1 - Daylight());
  fade_ = TweenValue(this, 1 - Daylight(), Daylight(), kFadeSeconds,
                     [this](float daylight) { ShowDaylight(daylight); });
}

void ChangeTimeSpriteReceiver_CB::ShowDaylight(float daylight) {
  for (const auto& sprite : spDays) sprite->SetColor(sprite->GetColor().WithAlpha(daylight));
  for (const auto& sprite : spNights) sprite->SetColor(sprite->GetColor().WithAlpha(1 - daylight));
  for (const auto& animator : animatorsByDay_) animator->SetSeen(daylight > 0);
  for (const auto& animator : animatorsByNight_) animator->SetSeen(daylight < 1);
}

}  // namespace kivo
