/*
 * Shows one picture in a single routine: it animates in, waits for a tap on the background,
 * animates out, runs the caller's handler and closes. The tap handler only sets a flag, which the
 * routine waits for.
 */
#include "ui/hints/ui_cathedral_tips.h"

#include <array>

#include "engine/canvas/image.h"
#include "engine/core/fault.h"

namespace kivo {
namespace {

constexpr std::array TipsImgPath = {"images/kivoscene/cathedral/jt_juanzhou",
                                    "images/kivoscene/hotel/jiudian_tu",
                                    "images/kivoscene/seashore/hai_juan"};

}  // namespace

void UICathedralTips::OnInit() {
  OnClick("bg", Bind(this, [this] { tapped_ = true; }));
}

Routine UICathedralTips::ShowUntilTapped() {
  // Keeps the index within the three paths: 5 shows the last picture, -1 the first.
  const int picture = Clamp(WinData.index, DTips::kCathedral, DTips::kSeashore);
  Guarded([&] { ShowSprite(At<Image>("target"), TipsImgPath[picture]); });
  co_await Animate(SHOW_ANIM_NAME);

  tapped_ = false;  // Taps while it was coming in do not count.
  co_await WaitUntil([this] { return tapped_; });

  co_await Animate(HIDE_ANIM_NAME);
  if (const Action closed = WinData.closeHandle) Guarded(closed);
  Close();
}

}  // namespace kivo
