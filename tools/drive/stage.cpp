/*
 * Runs the game frame by frame for a script, recording the sounds it starts and turning its faults
 * into ScriptError.
 */
#include "drive/stage.h"

#include <cmath>

#include "drive/words.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fault.h"
#include "engine/resources/template.h"
#include "platform/graphics/image_files.h"

namespace kivo {

Stage::Stage(const Options& options, const std::string& scene, std::filesystem::path shots)
    : options_(options), application_(options), shots_(std::move(shots)) {
  // Bound before the game starts, so that the sounds of its start are recorded too.
  AudioSource::OnAnyStarted().Add(
      Bind(this, [this](const AudioSource& source) { sounds_.push_back(source.Clip()->Path()); }));
  if (scene.empty()) {
    application_.StartGame();
  } else {
    Instantiate(scene);
  }
  Step();
}

void Stage::Step() {
  // Picture takes at most one picture per frame; a reference it returned ends here.
  picture_.reset();
  beforeFrame();
  application_.Step();
  afterFrame();
  if (TakeFaultCount() > 0) throw ScriptError("the game reported a fault");
}

void Stage::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

const Bitmap& Stage::Picture() {
  if (!picture_) picture_ = application_.TakePicture();
  return *picture_;
}

void Stage::SavePicture(const std::string& name) {
  std::filesystem::create_directories(shots_);
  SavePng(Picture(), shots_ / (name + ".png"));
}

// Rounds to the nearest frame: 0.05 s is 3 frames, 0.005 s is none.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * 60)); }

}  // namespace kivo
