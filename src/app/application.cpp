/*
 * Builds the running game from its options and drives it a frame at a time. The constructor fills
 * process-wide state first (content folder, device, random source, registries, host) and makes the
 * Platform last; stepping and drawing then work through those globals. With a window, BeginFrame
 * supplies the time step and the Draw phase of FrameLoop shows the picture; headless, a fixed step
 * and an offscreen target take their place. Run looks for a reason to quit only between frames.
 */
#include "app/application.h"

#include <fmt/format.h>

#include <random>
#include <stdexcept>

#include "app/game_setup.h"
#include "app/kinds/kinds.h"
#include "engine/audio/audio_output.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/draw/graphics.h"
#include "engine/draw/texture.h"
#include "engine/engine_components.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "engine/scene/frame_loop.h"
#include "platform/curl_transport.h"
#include "platform/graphics/image_files.h"
#include "platform/graphics/offscreen_gpu.h"
#include "platform/graphics/ttf_glyph_source.h"
#include "platform/heap.h"
#include "platform/openal_output.h"
#include "platform/stop_signals.h"
#include "platform/system.h"
#include "platform/window/game_window.h"
#include "platform/window/letterbox.h"

namespace kivo {
namespace {

// Sixty steps make one second of game time, however long they take to run.
constexpr double kHeadlessFrameSeconds = 1.0 / 60;
constexpr glm::ivec2 kHeadlessSize{1920, 1080};
constexpr std::uint32_t kHeadlessSeed = 1;

void OpenFolders(const Options& options) {
  std::error_code error;
  // With an error code, exists() does not throw, so a folder that cannot be looked into also ends
  // in the message below.
  if (!std::filesystem::exists(options.contentDir / "sprites.index", error)) {
    throw std::runtime_error(fmt::format("no compiled content in {}", options.contentDir.string()));
  }
  Resources::SetFolder(options.contentDir);

  std::filesystem::create_directories(options.dataDir, error);
  // A folder that is already there sets no error, so this is a real failure.
  if (error) {
    throw std::runtime_error(fmt::format("cannot make the data folder {}: {}",
                                         options.dataDir.string(), error.message()));
  }
}

// A headless run takes nothing from the machine that it happens to be on.
void DescribeDevice(const Options& options) {
  Device& device = Device::Current();
  device.model = "Linux desktop";
  device.identifier = "com.kivolabs.kivo";
  device.version = KIVO_VERSION;
  device.persistentDataPath = options.dataDir;
  // A language from the options wins; the locale is asked only for a windowed run without one.
  const bool asksLocale = options.language.empty() && !options.headless;
  device.systemLanguage = LanguageOfLocale(asksLocale ? UserLocale() : options.language);
  if (!options.headless) device.openUrl = OpenInBrowser;
}

}  // namespace

// What the engine draws, plays and fetches with, for as long as this lasts.
struct Application::Platform : Object {
  explicit Platform(const Options& options) {
    std::optional<glm::ivec2> size;
    if (options.size) size = {options.size->width, options.size->height};

    if (options.headless) {
      size = size.value_or(kHeadlessSize);
      Screen::FitToWindow(size->x, size->y);
      // What a window of that size would show inside its bars.
      offscreen.emplace(glm::ivec2(Letterbox(Screen::Size(), *size).size));
    } else {
      CatchStopSignals();
      window.emplace(size, options.fullscreen);
      // The callback reaches the window through this, so it must not run once the Platform is
      // gone.
      FrameLoop::On(FrameLoop::Phase::Draw).Add(Bind(this, [this] { window->Show(); }));
      AudioOutput::Install(OpenSoundDevice());
      HttpTransport::Install(OpenNetwork());
    }
    // Either the window or the offscreen target exists by now, so the fallback is never empty. The
    // pointers lead into members of this object and last no longer than it does.
    Graphics::Current() = {window ? &window->GetGpu() : &*offscreen, &images, &glyphs};
  }

  // This body runs before the members are destroyed, so the globals let go of them, and the
  // textures are dropped, while the GPU still exists.
  ~Platform() override {
    HttpTransport::Install(nullptr);
    AudioOutput::Install(nullptr);
    Texture::DropAll();
    Graphics::Current() = {};
  }

  std::optional<GameWindow> window;
  std::optional<OffscreenGpu> offscreen;
  SdlImageDecoder images;
  TtfGlyphSource glyphs;
};

Application::Application(const Options& options) : options_(options) {
  // Off from the first: the chatter of the splash would bury the one line that tells of trouble.
  Log::SetEnabled(false);
  if (options.log) Log::KeepOn();
  PreferHugePages();
  OpenFolders(options);
  DescribeDevice(options);
  // A given seed wins; otherwise a headless run gets 1 and repeats its random numbers, while a
  // windowed one differs each time.
  Random() = RandomSource(
      options.seed.value_or(options.headless ? kHeadlessSeed : std::random_device()()));
  RegisterEngineComponents();
  RegisterGameComponents();
  RegisterKinds();
  SetUpHost(options);
  // Made last, so an error in any step above comes before a window opens.
  platform_ = std::make_unique<Platform>(options);
}

// Defined here because unique_ptr needs the complete Platform to delete it.
Application::~Application() = default;

void Application::StartGame() { LoadScene("Start"); }

void Application::Step() {
  FrameLoop::Step(platform_->window ? platform_->window->BeginFrame() : kHeadlessFrameSeconds);
  // Checked after the frame, so the error leaves through Run() on the frame that set it.
  if (!Device::Current().fatalError.empty()) throw std::runtime_error(Device::Current().fatalError);
}

void Application::Run() {
  while (!HasQuit()) Step();
}

bool Application::HasQuit() const {
  return Device::Current().quitRequested || CaughtStopSignal() != 0 ||
         (platform_->window && platform_->window->IsClosed());
}

void Application::Draw() { DrawScreen(); }

Bitmap Application::TakePicture() {
  Draw();
  return Graphics::Current().gpu->Read(nullptr);
}

}  // namespace kivo
