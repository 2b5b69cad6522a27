#include "bench/bench.h"

#include <algorithm>
#include <chrono>

#include "behaviours/holders/character/role_holder.h"
#include "bench/allocations.h"
#include "drive/scrolling.h"
#include "drive/vocabulary.h"
#include "engine/core/screen.h"
#include "engine/draw/gpu.h"
#include "engine/draw/graphics.h"
#include "engine/draw/pass/draw_list.h"
#include "engine/scene/frame_loop.h"
#include "host/tables/rows.h"

namespace kivo {
namespace {

constexpr float kIdleSeconds = 2;
// The limit for reaching one edge, so that a character who slipped from the finger ends in an
// error and not in an endless loop.
constexpr int kMostFramesAcross = 60 * 60;

// Works on a copy, because nth_element reorders its input. For an even count it takes the upper of
// the two middle values: of 4 values, the one at index 2. The range must not be empty.
template <class Range, class Figure>
auto Median(const Range& range, Figure figure) {
  std::vector values(range.begin(), range.end());
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle, {}, figure);
  return std::invoke(figure, *middle);
}

// Finds the element whose figure is largest and answers that figure. This too needs at least one
// element.
template <class Range, class Figure>
auto Most(const Range& range, Figure figure) {
  return std::invoke(figure, std::ranges::max(range, {}, figure));
}

// Null when nobody is here.
const KivoHolderRoleNew* CharacterHere() {
  for (const Handle<KivoHolderRoleNew>& role : KivoHolderRoleNew::AllRoles()) {
    if (role && role->UnitInScene() == Interaction().CurScene.Get()) return role.Get();
  }
  return nullptr;
}

}  // namespace

// Stands between the engine and the device for as long as it lasts.
class Bench::CountingGpu final : public Gpu {
 public:
  // Needs a device to be installed already: it takes that device's place and keeps it for
  // forwarding. The destructor puts it back, so the device has to outlive this object.
  CountingGpu() : device_(*std::exchange(Graphics::Current().gpu, this)) {}
  ~CountingGpu() override { Graphics::Current().gpu = &device_; }

  std::unique_ptr<GpuTexture> Upload(const Bitmap& bitmap) override {
    return device_.Upload(bitmap);
  }
  std::unique_ptr<GpuTexture> UploadPng(std::string_view bytes) override {
    return device_.UploadPng(bytes);
  }
  void Draw(const DrawList& list, GpuTexture* target) override {
    // One batch counts as one draw call, whichever target the list is drawn to.
    drawCalls += std::ssize(list.Batches());
    device_.Draw(list, target);
  }
  Bitmap Read(GpuTexture* source) override { return device_.Read(source); }

  int drawCalls = 0;

 private:
  Gpu& device_;
};

// The steady clock does not follow changes to the system time, so differences between two calls
// hold.
double NowMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

Bench::Bench(Stage& stage) : stage_(stage), gpu_(std::make_unique<CountingGpu>()) {
  stage.beforeFrame.Add(Bind(this, &Bench::BeginFrame));
  FrameLoop::On(FrameLoop::Phase::Draw).Add(Bind(this, &Bench::Draw));
  stage.afterFrame.Add(Bind(this, &Bench::EndFrame));
}

// Defined here, where CountingGpu is a complete type, as the unique_ptr needs for deleting it.
Bench::~Bench() = default;

void Bench::BeginFrame() {
  gpu_->drawCalls = 0;
  allocationsBefore_ = AllocationCount();
  // Read last, so that the bookkeeping above stays out of the frame's time.
  frameStartMs_ = NowMs();
}

void Bench::Draw() {
  const double startMs = NowMs();
  DrawScreen();
  drawMs_ = NowMs() - startMs;
}

void Bench::EndFrame() {
  // The step time is the whole frame less its drawing: 12 ms with 5 ms of drawing leaves 7. Braces
  // evaluate from left to right and before push_back runs, so growth of the vector falls into
  // neither the time nor the allocations of this frame.
  frames_.push_back({NowMs() - frameStartMs_ - drawMs_, drawMs_, gpu_->drawCalls,
                     AllocationCount() - allocationsBefore_});
}

void Bench::Do(std::initializer_list<std::string> steps) {
  for (const std::string& step : steps) {
    try {
      Vocabulary::Instance().RunStep(Words(step), stage_);
    } catch (const ScriptError& error) {
      // Puts the step's text in front, since the error alone does not tell which of the steps
      // failed.
      throw ScriptError(step + ": " + error.what());
    }
  }
}

Figures Bench::MeasureScreen() {
  frames_.clear();
  stage_.Wait(kIdleSeconds);
  return {.stepMs = Median(frames_, &Frame::stepMs),
          .drawMs = Median(frames_, &Frame::drawMs),
          .worstFrameMs = Most(frames_, &Frame::TotalMs),
          .drawCalls = Most(frames_, &Frame::drawCalls),
          .idleAllocations = Median(frames_, &Frame::allocations)};
}

Figures Bench::MeasureLocation() {
  Do({"wait until panel Loading", "wait until not panel Loading", "expect panel KivoInteract"});
  // Must be read before MeasureScreen, which clears the frames.
  const double buildMs = frames_.back().TotalMs();

  Figures figures = MeasureScreen();
  figures.buildMs = buildMs;
  if (!CharacterHere()) Do({"haul finn to @50%,20%", "close drawer", "wait 1"});
  const std::string name = CharacterHere()->KivoUnitCfg().unitName;
  Do({"show " + name, "hold " + name});

  // An index and not an iterator, because the vector may move its storage while frames are added.
  // The span below is likewise made after the carrying and used up before the next steps run.
  const auto firstCarrying = std::ssize(frames_);
  CarryACharacterAcross();
  const auto carrying = std::span(frames_).subspan(firstCarrying);
  // Replaces the idle medians with those of the carrying. The idle allocations stay as
  // MeasureScreen found them.
  figures.stepMs = Median(carrying, &Frame::stepMs);
  figures.drawMs = Median(carrying, &Frame::drawMs);

  Do({"move to @50%,40%", "lift", "wait 1"});
  // Covers everything since MeasureScreen cleared the list: the idle time, fetching a character,
  // the carrying and the drop. The building frame is not among them.
  figures.worstFrameMs = Most(frames_, &Frame::TotalMs);
  figures.drawCalls = Most(frames_, &Frame::drawCalls);
  return figures;
}

// Only something that is being carried scrolls the view from the screen's edge.
void Bench::CarryACharacterAcross() {
  const Vec2 ends = RestingRange();
  const auto carry = [this](const std::string& edge, const auto& hasArrived) {
    Do({"move to " + edge + " in 1"});
    for (int frame = 0; !hasArrived(); ++frame) {
      if (frame == kMostFramesAcross) throw ScriptError("the character is not being carried");
      stage_.Step();
    }
  };
  // The left end comes first, so the way to the right crosses the whole range. The 0.1 allows for
  // a camera that stops just short of an end.
  carry("@10%,50%", [&] { return CameraX() <= ends.x + 0.1f; });
  carry("@90%,50%", [&] { return CameraX() >= ends.y - 0.1f; });
}

void Bench::SampleFloor() {
  const Vec2 size = Screen::Size();
  Bitmap veil(Screen::Width(), Screen::Height());
  // Half transparent, so that the device has to blend each pixel with what lies below.
  std::ranges::fill(veil.pixels, Pixel{100, 60, 80, 128});
  const Pixel white = ToPixel({});

  DrawList list;
  list.Reset(size, {0, 0, 0});
  list.Add(Texture::FromBitmap(std::move(veil)), {.shading = Shading::Plain},
           {{{{0, 0}, {0, size.y}, white},
             {{size.x, 0}, size, white},
             {size, {size.x, 0}, white},
             {{0, size.y}, {0, 0}, white}}});
  // Loaded ahead of the loop, so that no upload falls into the timings.
  list.LoadTextures(*gpu_);

  std::vector<double> times(300);
  for (double& time : times) {
    const double start = NowMs();
    // These draws pass through the counter too, but BeginFrame sets it to zero before the next
    // frame.
    gpu_->Draw(list, nullptr);
    time = NowMs() - start;
  }
  floorsMs_.push_back(Median(times, std::identity()));
}

// A median of medians, each from 300 draws. SampleFloor must have run at least once.
double Bench::FloorMs() const { return Median(floorsMs_, std::identity()); }

}  // namespace kivo
