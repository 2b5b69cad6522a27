#pragma once

#include <vector>

#include "engine/draw/pass/draw_list.h"
#include "engine/draw/texture.h"

namespace kivo {

class Gpu;

// A graphics driver may build the code for a kind of drawing only when it is first asked for it:
// a software rasteriser takes 20 to 80 ms for each, a stall in the middle of a drag. This draws
// each kind that the game can ask for once, into a small picture of its own, one a frame.
class ShaderWarmUp {
 public:
  ShaderWarmUp();

  // Draws the next kind; false once all of them have been drawn.
  bool Step(Gpu& gpu);

 private:
  struct Kind {
    std::size_t texture = 0;
    BatchState state;
  };

  // A software rasteriser also tells textures apart by whether their sides are powers of two.
  std::vector<TextureRef> textures_;
  std::vector<Kind> kinds_;
  std::size_t next_ = 0;
  TextureRef target_;
};

}  // namespace kivo
