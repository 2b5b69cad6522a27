#include "behaviours/holders/lawn/photograph.h"

#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "interaction/units/kivo_interact_utils.h"
#include "interaction/units/renumber.h"

namespace kivo {
namespace {

constexpr int kShutterSound = 21002;

// The part of a picture that is printed.
SpriteRef MiddleSquareOf(TextureRef picture) {
  using Holder = KivoHolderPhotograph;
  const Vec2 margin = (Holder::RenderTexSize - Holder::CaptureSize) / 2.f;
  return Sprite::Create(std::move(picture), {margin, margin + Holder::CaptureSize});
}

// A print shows its picture at about a quarter of the size, so it keeps it at that size: each of
// its pixels is the mean of a square of the camera's, which loses no outline between the pixels
// that are sampled, and a print costs a sixteenth of the memory.
constexpr int kShrink = 4;

Bitmap Shrunk(const Bitmap& picture) {
  Bitmap small(picture.width / kShrink, picture.height / kShrink);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
        int sum = 0;
        for (int dy = 0; dy < kShrink; ++dy) {
          for (int dx = 0; dx < kShrink; ++dx) {
            sum += picture.At(x * kShrink + dx, y * kShrink + dy).*channel;
          }
        }
        small.At(x, y).*channel = static_cast<std::uint8_t>(sum / (kShrink * kShrink));
      }
    }
  }
  return small;
}

}  // namespace

void KivoHolderPhotograph::SetUp() {
  KivoHolderDecorator::SetUp();
  camPhoto = At<Camera>("photoCam");
  // One pixel of the picture is one pixel of the screen.
  camPhoto->SetOrthographicSize(CaptureSize.y / Screen::Size().y *
                                Interaction().KivoCam->OrthographicSize());
  At("Canvas").GetInChildren<Image>()->SetSprite(MiddleSquareOf(camPhoto->TargetTexture()));

  WhenClicked(&KivoHolderPhotograph::OnClickHandle);
  OnEveryLoad([] { Events().dispatch(HVGameEvent::INIT_PHOTOGRAPH_STATE); });
}

void KivoHolderPhotograph::OnClickHandle(const KivoGesture& gesture) {
  const bool armed = !shot_.IsRunning() && ContainedUnits().Count() < kMostPrints;
  if (armed && gesture.IsOn(At<Collider2D>("cam"))) shot_ = Run(TakePicture());
}

Routine KivoHolderPhotograph::TakePicture() {
  co_await EndOfFrame();
  PlaySound(kShutterSound);
  camPhoto->Render();
  const glm::ivec2 square(CaptureSize);
  const int left = static_cast<int>(RenderTexSize.x - CaptureSize.x) / 2;
  const TextureRef picture = camPhoto->TargetTexture()->ReadPixels(left, 0, square.x, square.y);
  const TextureRef texture = Texture::FromBitmap(Shrunk(picture->Edit()));
  const SpriteRef capture = Sprite::Enlarged(texture, kShrink);

  Events().dispatch(HVGameEvent::TRIGGER_PHOTOGRAPH);
  IKivoUnit& print = KivoInteractUtils::SpawnUnit(PHOTO_UNIT_ID, *UnitInScene());
  Events().dispatch(HVGameEvent::CREATE_NEW_PHOTO, DKValue{print.UnitIndex(), capture, texture});
  SlideOut(print);
}

void KivoHolderPhotograph::SlideOut(IKivoUnit& print) {
  const Vec3 slot =
      SetPlacerOnHolder({}, *FindBehaviour<KivoPlacerDecoratorBase>(print), kPolygonHold, false)
          ->Position();
  print.Root().SetPosition(slot);
  ReorderInScene();
  slides_[print.UnitIndex()] =
      TweenPosition(this, print.Root(), slot + ANIM_MOVE_OFFSET, ANIM_DURATION)
          .SetEase(Ease::Linear);
}

// The newest is on top. By height it would slide out unseen, behind those that hang there already.
std::vector<Handle<IKivoUnit>> KivoHolderPhotograph::GetOrderedPlacers() {
  return ContainedUnits().Values();
}

// A print that is snatched on its way out must not be pulled back to the slot.
void KivoHolderPhotograph::OnUnitLeft(KivoIndex print) {
  slides_.Get(print).Kill();
  slides_.Remove(print);
}

void KivoHolderPhotograph::ReOrder(int baseOrder, bool ifSaveOrder) {
  const int viewfinder = NumberNode(At("cam"), baseOrder + 1) + 1;
  At<Canvas>("Canvas").SetSortingOrder(viewfinder);
  SaveOrder(baseOrder, ReOrderHoldedUnits(viewfinder), ifSaveOrder);
}

}  // namespace kivo
