/*
 * Shows the child a fixed order of stars, then checks taps against it one at a time. LoadWinData
 * builds the stars and starts Demonstrate, which keeps taps shut out until it ends in StartOver.
 * Progress is static, so all stars advance one counter. The stars report through events: one puts
 * out those that are lit, the other brings OnSolved, which runs the callback and closes the panel.
 */
#include "ui/minigames/ui_star_puzzle.h"

#include "engine/animation/animator.h"
#include "engine/core/fault.h"
#include "host/audio/audio_module.h"
#include "host/events/event_dispatcher.h"
#include "interaction/kinds/name_of.h"
#include "ui/widgets/base_adapter.h"
#include "ui/widgets/pointer_listeners.h"

namespace kivo {
namespace {

// Real seconds before the first star lights, after each, and then before all go out.
constexpr float BeginDelta = 1.5f;
constexpr float DemoWaitDelta = 0.6f;
constexpr float PreviewDelta = 2;

constexpr int kRightStarSound = 20014;
constexpr int kWrongStarSound = 20015;

}  // namespace

void UIStarPuzzle::StarItem::StartOver() {
  Events().dispatch(HVGameEvent::RESET_PUZZLE_STAR);
  nextInd = 0;
  ifStart = true;
}

void UIStarPuzzle::StarItem::Attach(Node& view, int position) {
  index = position;
  amtStar = view.At<Animator>("");
  WhenClicked(view, Bind(this, &StarItem::OnTap));
  Events().addEventListener(HVGameEvent::RESET_PUZZLE_STAR, Bind(this, [this] {
                              if (_state == EStarState::show) SetState(EStarState::hide);
                            }));
  SetState(EStarState::idle);
}

// The trigger is set only on a change of state. Invalid is the value before Attach and is never
// entered.
void UIStarPuzzle::StarItem::SetState(EStarState state) {
  if (state == EStarState::Invalid || state == _state) return;
  amtStar->SetTrigger(NameOf(state));
  _state = state;
}

// A lit star ignores taps, so a right answer cannot count twice.
void UIStarPuzzle::StarItem::OnTap() {
  if (ifStart && !ifPreview && _state != EStarState::show) StartRoutine(this, Answer());
}

Routine UIStarPuzzle::StarItem::Answer() {
  SetState(EStarState::show);
  // With nextInd 0 the order asks for star 5. Tapping it moves nextInd to 1, which asks for 7, so
  // a tap on 3 is then wrong.
  if (index == PuzzleRes.at(nextInd)) {
    PlaySound(kRightStarSound);
    if (++nextInd == MAX_STAR_NUM) Events().dispatch(HVGameEvent::STAR_PUZZLE_FINISH);
    co_return;
  }

  ifStart = false;
  PlaySound(kWrongStarSound);
  // At least one frame passes before the first check, because the trigger was set only in this
  // one.
  do {
    co_await NextFrame();
  } while (!amtStar->Finished(NameOf(EStarState::show)));
  co_await NextFrame();
  StartOver();
}

void UIStarPuzzle::OnInit() {
  OnClick("bg", Bind(this, [this] { Close(); }));
  At<BaseAdapter>("stars").SetCallback<StarItem>(Bind(this, &UIStarPuzzle::StarItemDVCallback));
}

void UIStarPuzzle::LoadWinData() {
  Events().addEventListener(HVGameEvent::STAR_PUZZLE_FINISH, Bind(this, &UIStarPuzzle::OnSolved));
  DisposeStars();
  for (int i = 0; i < MAX_STAR_NUM; ++i) Stars.push_back(std::make_unique<StarItem>());
  At<BaseAdapter>("stars").Init(Stars, AdapterReloadType::Clear);
  StarItem::ifStart = true;

  demonstration_.Stop();
  demonstration_ = Run(Demonstrate());
}

void UIStarPuzzle::StarItemDVCallback(Node& view, StarItem& star, int position) {
  view.SetPosition(At("places/" + std::to_string(position)).Position());
  star.Attach(view, position);
}

// The first star lights after 1.5 seconds and the ninth after 6.3; all go out at 8.9.
Routine UIStarPuzzle::Demonstrate() {
  StarItem::ifPreview = true;
  co_await WaitRealSeconds(BeginDelta);
  for (const int position : StarItem::PuzzleRes) {
    Stars[position]->SetState(EStarState::show);
    co_await WaitRealSeconds(DemoWaitDelta);
  }
  co_await WaitRealSeconds(PreviewDelta);
  StarItem::ifPreview = false;
  StarItem::StartOver();
}

void UIStarPuzzle::OnSolved() {
  if (const Action solved = WinData.finishHandle) Guarded(solved);
  Close();
}

void UIStarPuzzle::OnClose() {
  // Comes first because it stops Demonstrate, which indexes Stars.
  PanelWith::OnClose();
  Events().removeEventListener(HVGameEvent::STAR_PUZZLE_FINISH,
                               Bind(this, &UIStarPuzzle::OnSolved));
  DisposeStars();
}

void UIStarPuzzle::DisposeStars() {
  // Not freed at once: the last star closes the panel from within its own routine.
  for (auto& star : Stars) FreeAtEndOfFrame(std::move(star));
  Stars.clear();
}

}  // namespace kivo
