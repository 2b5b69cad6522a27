/*
 * Keeps a looping sound in step with the camera and changes two water pictures when a petal
 * touches the pool. SetUp connects both: each load starts the loop, each frame sets its volume,
 * and the petal event leads to OnPetal. The flag ifHangUp overrides the distance and mutes the
 * loop until the next load clears it.
 */
#include "behaviours/holders/hotel/water_pool.h"

#include <algorithm>
#include <array>

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"

namespace kivo {
namespace {

constexpr int kPetalsSound = 23008;
constexpr int kLappingSound = 23009;

struct PetalPictures {
  int petalId;
  const char* top;
  const char* bottom;
};

constexpr std::array<PetalPictures, 2> SpNameDict{{
    {14025, "Jiudian_wu1_42_0", "Jiudian_wu1_42_1"},
    {14026, "Jiudian_wu1_43_0", "Jiudian_wu1_43_1"},
}};

void Strew(SpriteRenderer& water, const char* picture) {
  Interaction().PlaySmokeEffAtPos(water.GetNode().Position());
  water.SetSprite(Sprite::Load(std::string("images/kivoscene/hotel/") + picture));
}

}  // namespace

void KivoHolderWaterpool::SetUp() {
  KivoHolderAreaDropper::SetUp();
  At<SpriteRenderer>("petal_t").SetSprite(nullptr);
  At<SpriteRenderer>("petal_b").SetSprite(nullptr);
  Listen(HVGameEvent::HOTEL_WATERPOOL_PETAL, &KivoHolderWaterpool::OnPetal);
  OnEveryLoad([this] {
    floatingClip.Play(kLappingSound);
    // Cleared before the volume is set, or the loop would start silent.
    ifHangUp = false;
    FollowCameraWithSound();
  });
  EveryFrame(&KivoHolderWaterpool::FollowCameraWithSound);
}

void KivoHolderWaterpool::FollowCameraWithSound() {
  // Only x and y are compared, so the depth of the camera does not count.
  const Vec2 camera = Interaction().KivoCam->GetNode().Position();
  const float distance = glm::distance(Vec2(Root().Position()), camera);
  // With the range 0 to 20, a distance of 5 gives a decay of 0.25 and a volume of 0.75. From 20 on
  // the clamp holds the decay at 1, which is silence.
  const float decay = Clamp(distance / (SoundDecayRange.y - SoundDecayRange.x), 0.f, 1.f);
  floatingClip.SetVolume(ifHangUp ? 0 : 1 - decay);
}

std::optional<bool> KivoHolderWaterpool::OnPetal(KivoIndex, int petalId,
                                                 Handle<Collider2D> touched) {
  const bool onWater =
      touched == &At<Collider2D>("trigger") || touched == &At<Collider2D>("trigger2");
  const auto pictures = std::ranges::find(SpNameDict, petalId, &PetalPictures::petalId);
  // The answer stays empty for a touch elsewhere or a petal id that is not in the table, and the
  // pictures stay as they were.
  if (!onWater || pictures == SpNameDict.end()) return {};

  Strew(At<SpriteRenderer>("petal_b"), pictures->bottom);
  Strew(At<SpriteRenderer>("petal_t"), pictures->top);
  PlaySound(kPetalsSound);
  return true;
}

}  // namespace kivo
