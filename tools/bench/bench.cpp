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

template <class Values, class Figure>
auto Median(Values values, Figure figure) {
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle, {}, figure);
  return std::invoke(figure, *middle);
}

const KivoHolderRoleNew& SomeCharacterHere() {
  for (const Handle<KivoHolderRoleNew>& role : KivoHolderRoleNew::AllRoles()) {
    if (role->IsUpright() && role->UnitInScene() == Interaction().CurScene.Get()) return *role;
  }
  throw ScriptError("the location has no character to carry");
}

}  // namespace

double NowMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

Bench::Bench(Stage& stage) : stage_(stage), frameStartMs_(NowMs()) {
  FrameLoop::On(FrameLoop::Phase::Draw).Add(Bind(this, &Bench::Draw));
}

// All that lies between two drawings counts as the step, the scripted finger's own work included.
void Bench::Draw() {
  const double drawStartMs = NowMs();
  const auto drawCalls = static_cast<int>(DrawScreen().Batches().size());
  frames_.push_back({drawStartMs - frameStartMs_, NowMs() - drawStartMs, drawCalls,
                     AllocationCount() - allocationsBefore_});
  allocationsBefore_ = AllocationCount();
  frameStartMs_ = NowMs();
}

void Bench::Do(std::string_view step) { Vocabulary::Instance().RunStep(Words(step), stage_); }

LocationFigures Bench::Measure(const std::vector<std::string>& wayIn) {
  const auto total = [](const Frame& frame) { return frame.stepMs + frame.drawMs; };
  LocationFigures figures;

  TakeFrames();
  for (const std::string& step : wayIn) Do(step);
  figures.buildMs = total(std::ranges::max(TakeFrames(), {}, total));

  stage_.Wait(2);
  std::vector<Frame> frames = TakeFrames();
  figures.idleAllocations = Median(frames, &Frame::allocations);
  figures.worstFrameMs = total(std::ranges::max(frames, {}, total));

  CarryACharacterAcross();
  frames = TakeFrames();
  figures.stepMs = Median(frames, &Frame::stepMs);
  figures.drawMs = Median(frames, &Frame::drawMs);
  figures.drawCalls = std::ranges::max(frames, {}, &Frame::drawCalls).drawCalls;
  figures.worstFrameMs = std::max(figures.worstFrameMs, total(std::ranges::max(frames, {}, total)));
  return figures;
}

void Bench::CarryACharacterAcross() {
  const KivoHolderRoleNew& role = SomeCharacterHere();
  const std::string at = "@" + role.KivoUnitCfg().unitName;
  Do("show " + role.KivoUnitCfg().unitName);
  Do("mark " + role.KivoUnitCfg().unitName + " as " + role.KivoUnitCfg().unitName);
  Do("hold " + at);
  TakeFrames();
  // Just inside the bands at the edges, where the view scrolls gently.
  for (const char* goal : {"@14%,30%", "@86%,30%", "@50%,20%"}) {
    Do(std::string("move to ") + goal + " in 1");
    Do("wait 2");
  }
  Do("lift");
}

double Bench::FloorMs() {
  const Vec2 size = Screen::Size();
  Bitmap veil(Screen::Width(), Screen::Height());
  std::ranges::fill(veil.pixels, Pixel{100, 60, 80, 128});
  const Pixel white = ToPixel({});

  DrawList list;
  list.Reset(size, {0, 0, 0});
  list.Add(Texture::FromBitmap(std::move(veil)), {.shading = Shading::Plain},
           {{{{0, 0}, {0, size.y}, white},
             {{size.x, 0}, size, white},
             {size, {size.x, 0}, white},
             {{0, size.y}, {0, 0}, white}}});
  Gpu& gpu = *Graphics::Current().gpu;
  list.LoadTextures(gpu);

  std::vector<double> times(200);
  for (double& time : times) {
    const double start = NowMs();
    gpu.Draw(list, nullptr);
    time = NowMs() - start;
  }
  return Median(times, std::identity());
}

}  // namespace kivo
