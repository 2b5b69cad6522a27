#include "platform/graphics/gl_context.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace kivo {
namespace {

constexpr glm::ivec2 kPreferredSize{1920, 1080};
constexpr float kShareOfDesktop = 0.9f;

glm::ivec2 DesktopSize() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayBounds(0, &desktop) != 0) return kPreferredSize;
  return {desktop.w, desktop.h};
}

// The largest 16:9 window that leaves the desktop a margin.
glm::ivec2 FittingSize() {
  const glm::ivec2 room = glm::vec2(DesktopSize()) * kShareOfDesktop;
  const int unit = std::min({room.x / 16, room.y / 9, kPreferredSize.y / 9});
  return {16 * unit, 9 * unit};
}

// Left to itself, SDL falls back on a driver that shows nothing, and has Wayland complain where
// there is no session. SDL_VIDEODRIVER still overrides this.
const char* VisibleDrivers() {
  return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

}  // namespace

GlContext::GlContext(Mode mode, std::optional<glm::ivec2> size) {
  if (mode == Mode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());
  }
  // SDL would turn SIGINT and SIGTERM into a quit that looks like any other; the game catches them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no display");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const glm::ivec2 windowed = size ? *size : FittingSize();
  startingSize_ = mode == Mode::Fullscreen ? DesktopSize() : windowed;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Kivo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowed.x,
                             windowed.y, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("no OpenGL ES 3 context");
  // The driver stays loaded until the process ends: unloaded, it leaves its memory behind as leaks.
  SDL_GL_LoadLibrary(nullptr);
}

GlContext::~GlContext() { Close(); }

void GlContext::Fail(const char* what) {
  const std::runtime_error error(fmt::format("{}: {}", what, SDL_GetError()));
  Close();
  throw error;
}

void GlContext::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

}  // namespace kivo
