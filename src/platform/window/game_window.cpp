/*
 * Runs the window's side of a frame: BeginFrame waits and drains the SDL queue, and Show draws and
 * swaps. Mouse and finger events share one path, from window coordinates through the letterbox to
 * the logical screen, and reach Fingers under an id. Input and drawing each ask for the window's
 * present size, so a resize needs no event handling here.
 */
#include "platform/window/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/screen.h"
#include "engine/draw/graphics.h"
#include "engine/input/fingers.h"
#include "engine/scene/frame_loop.h"
#include "platform/graphics/gl_context.h"
#include "platform/graphics/gl_gpu.h"
#include "platform/window/letterbox.h"

namespace kivo {
namespace {

constexpr std::chrono::nanoseconds kFrameTime(1'000'000'000 / 60);
// All mice share this id, so together they act as one finger.
constexpr std::int64_t kMouseId = -1;

}  // namespace

GameWindow::GameWindow(std::optional<glm::ivec2> size, bool fullscreen)
    : context_(std::make_unique<GlContext>(
          fullscreen ? GlContext::Mode::Fullscreen : GlContext::Mode::Windowed, size)),
      gpu_(std::make_unique<GlGpu>(context_->StartingSize())),
      frameBegan_(Clock::now()),
      frameDue_(frameBegan_) {
  Screen::FitToWindow(context_->StartingSize().x, context_->StartingSize().y);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

GameWindow::~GameWindow() = default;

Gpu& GameWindow::GetGpu() { return *gpu_; }

double GameWindow::BeginFrame() {
  std::this_thread::sleep_until(frameDue_);
  // Example: waking 3 ms late leaves about 13.7 ms until the next due time. Waking 100 ms late
  // makes the next frame due at once, and the rest of the delay is dropped.
  const Clock::time_point now = Clock::now();
  // A frame that is a little late is made up for; a stall is not.
  frameDue_ = std::max(frameDue_ + kFrameTime, now);

  for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
  // The exchange stores this start and hands back the last one; the first call measures from the
  // constructor.
  return std::chrono::duration<double>(now - std::exchange(frameBegan_, now)).count();
}

void GameWindow::Show() {
  SDL_Window* window = context_->Window();
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) return;

  glm::ivec2 pixels{};
  // Drawing counts in drawable pixels, of which a high-density display has more than the window
  // units that input uses, so this size may differ from Size().
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  const Letterbox box(Screen::Size(), pixels);
  // The art has no more detail than the logical screen, so a larger window only magnifies it.
  gpu_->ResizeScreen(glm::min(box.size, box.screen));
  DrawScreen();
  gpu_->Present(box.size, pixels);
  SDL_GL_SwapWindow(window);
}

void GameWindow::OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      PassOnMouse(event.type == SDL_MOUSEBUTTONDOWN ? Touch::Press : Touch::Lift,
                  event.button.which, Vec2(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      PassOnMouse(Touch::Move, event.motion.which, Vec2(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
      PassOnFinger(Touch::Press, event);
      break;
    case SDL_FINGERMOTION:
      PassOnFinger(Touch::Move, event);
      break;
    case SDL_FINGERUP:
      PassOnFinger(Touch::Lift, event);
      break;
  }
}

// Each of these drops what the system has made up from the other.
void GameWindow::PassOnMouse(Touch touch, std::uint32_t device, Vec2 inWindow) {
  if (device != SDL_TOUCH_MOUSEID) PassOn(touch, kMouseId, inWindow);
}

void GameWindow::PassOnFinger(Touch touch, const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL gives a finger's place as a fraction of the window, so 0.5 in a window 800 wide becomes
  // 400. Mouse positions are in window units already.
  PassOn(touch, finger.fingerId, Vec2(finger.x, finger.y) * Size());
}

void GameWindow::PassOn(Touch touch, std::int64_t id, Vec2 inWindow) {
  // Example: a 1000x500 screen in a 1000x700 window has bars 100 high. Window y 50 becomes screen
  // y 550, which clamps to 500; the two differ, so a press there is dropped.
  const Vec2 point = Letterbox(Screen::Size(), Size()).ToScreen(inWindow);
  // A drag that leaves the screen stays at its edge; a press on a bar touches nothing.
  const Vec2 onScreen = glm::clamp(point, Vec2(0), Screen::Size());
  if (touch == Touch::Press && point == onScreen) Fingers::Press(id, point);
  if (touch == Touch::Move) Fingers::Move(id, onScreen);
  if (touch == Touch::Lift) Fingers::Lift(id, onScreen);
}

void GameWindow::SetFocus(bool focused) {
  // Only a change is passed on. As focused_ starts out true, a first event that reports focus
  // gained does nothing.
  if (std::exchange(focused_, focused) != focused) FrameLoop::SetFocus(focused);
}

Vec2 GameWindow::Size() const {
  glm::ivec2 size{};
  SDL_GetWindowSize(context_->Window(), &size.x, &size.y);
  return size;
}

}  // namespace kivo
