#pragma once

#include <glm/vec2.hpp>
#include <optional>

struct SDL_Window;

namespace kivo {

// An SDL window with a current OpenGL ES 3 context.
class GlContext {
 public:
  enum class Mode { Windowed, Fullscreen, Offscreen };

  // Without a size the window fits the desktop. Throws a one-line error when there is no display
  // or no context to be had; Offscreen needs no display.
  explicit GlContext(Mode mode, std::optional<glm::ivec2> size = std::nullopt);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  SDL_Window* Window() const { return window_; }

  // The size that the window was opened with; full screen, the desktop's.
  glm::ivec2 StartingSize() const { return startingSize_; }

 private:
  [[noreturn]] void Fail(const char* what);
  void Close();

  glm::ivec2 startingSize_{};
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace kivo
