#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/draw/gpu.h"

union SDL_Event;

namespace kivo {

class GlContext;
class GlGpu;

// The window that a child plays in: it shows the screen and passes on touches, mouse and focus.
class GameWindow {
 public:
  // Opens it and fits the logical screen to it. Without a size it fits the desktop. Throws a
  // one-line error when there is no display or no graphics context.
  GameWindow(std::optional<glm::ivec2> size, bool fullscreen);
  ~GameWindow();

  Gpu& GetGpu();

  // Waits until the next frame is due, at most sixty a second, and passes on what has happened.
  // Answers the seconds since the previous frame began.
  double BeginFrame();

  // Draws the screen and shows it, unless the window is minimised.
  void Show();

  // Whether the user has asked to close it.
  bool IsClosed() const { return closed_; }

 private:
  using Clock = std::chrono::steady_clock;
  enum class Touch { Press, Move, Lift };

  void OnEvent(const SDL_Event& event);
  void PassOnMouse(Touch touch, std::uint32_t device, Vec2 inWindow);
  void PassOnFinger(Touch touch, const SDL_Event& event);
  void PassOn(Touch touch, std::int64_t id, Vec2 inWindow);
  void SetFocus(bool focused);
  Vec2 Size() const;

  std::unique_ptr<GlContext> context_;
  std::unique_ptr<GlGpu> gpu_;
  Clock::time_point frameBegan_;
  Clock::time_point frameDue_;
  bool focused_ = true;
  bool closed_ = false;
};

}  // namespace kivo
