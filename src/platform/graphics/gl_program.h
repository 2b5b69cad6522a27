#pragma once

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>

namespace kivo {

// A linked shader program that draws the engine's vertices. Needs a current context.
class GlProgram {
 public:
  enum class Kind {
    Plain,   // The texel as it is.
    Tinted,  // The texel times the vertex colour.
    Mask,    // Discards the texels that are mostly transparent.
    Fill,    // The vertex colour alone.
  };
  enum Attribute : GLuint { kPosition, kTexel, kColor };

  explicit GlProgram(Kind kind);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // Makes it current, for positions in a view and texels in a texture of these sizes.
  void Use(glm::vec2 viewSize, glm::vec2 textureSize) const;

 private:
  GLuint id_ = 0;
  GLint scales_ = -1;
};

}  // namespace kivo
