#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/tween.h"
#include "engine/draw/sprite_renderer.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// The base of what looks different at night. It starts as the profile says, and follows every
// change, also while its location is hidden.
class DaytimeChangeReceiver_CB : public KivoCustomDecoratorBase {
 public:
  enum class EDayTimeType { None, Day, Night };

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 protected:
  static constexpr float kFadeSeconds = 0.8f;

  // The time of day has changed to `dayType`.
  virtual void ChangeDayTime() = 0;
  // 1 by day, 0 at night.
  float Daylight() const { return dayType == EDayTimeType::Day ? 1.f : 0.f; }

  EDayTimeType dayType = EDayTimeType::None;

 private:
  void UpdateDayTimeState(int dayTime);
};

// The armatures "sun" and "moon". A tap turns day to night, or night to day, in the whole town.
// To the light receivers it is a lamp that is lit by day.
class ChangeSunMoon_CB final : public DaytimeChangeReceiver_CB {
 public:
  static constexpr std::string_view SUN_NAME = "sun";
  static constexpr std::string_view MOON_NAME = "moon";

  using DaytimeChangeReceiver_CB::DaytimeChangeReceiver_CB;
  void SetUp() override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  void ChangeDayTime() override { ShowDaylight(Daylight()); }
  void ShowDaylight(float daylight);
  void ClickHandle();
  Routine CrossFade();

  Handle<Armature> sun, moon;
  RoutineHandle crossFade_;
  double latestChangeTime = -kFadeSeconds;
};

// Cross-fades the sprites under "day" and those under "night". What moves on the side that is
// faded out is not posed.
class ChangeTimeSpriteReceiver_CB final : public DaytimeChangeReceiver_CB {
 public:
  static constexpr std::string_view DAY_NODE_NAME = "day";
  static constexpr std::string_view NIGHT_NODE_NAME = "night";

  using DaytimeChangeReceiver_CB::DaytimeChangeReceiver_CB;
  void SetUp() override;

 private:
  void ChangeDayTime() override;
  void ShowDaylight(float daylight);

  std::vector<Handle<SpriteRenderer>> spDays, spNights;
  std::vector<Handle<Animator>> animatorsByDay_, animatorsByNight_;
  Tween fade_;
};

}  // namespace kivo
