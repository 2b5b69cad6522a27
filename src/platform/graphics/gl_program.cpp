#include "platform/graphics/gl_program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kivo {
namespace {

// Targets are drawn top row first, like every other texture. Keep `tint` before `uv`: the fast path
// of Mesa 22's software rasteriser takes the first input for the colour, whichever it is.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec4 scales;
out vec4 tint;
out vec2 uv;
void main() {
  uv = texel * scales.zw;
  tint = color;
  gl_Position = vec4(position * scales.xy + vec2(-1.0, 1.0), 0.0, 1.0);
})";

constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
uniform highp sampler2D image;
in vec4 tint;
in vec2 uv;
out vec4 result;
)";

// Software rasterisers recognise the first three and run them several times faster than any
// cleverer shader. A fill is the fastest: a texel of a scaled texture costs more than its blend.
const char* FragmentBody(GlProgram::Kind kind) {
  switch (kind) {
    case GlProgram::Kind::Plain:
      return "void main() { result = texture(image, uv); }";
    case GlProgram::Kind::Tinted:
      return "void main() { result = texture(image, uv) * tint; }";
    case GlProgram::Kind::Fill:
      return "void main() { result = tint; }";
    case GlProgram::Kind::Mask:
      break;
  }
  return "void main() { if (texture(image, uv).a < 0.5) discard; result = vec4(0.0); }";
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(Kind kind) : id_(glCreateProgram()) {
  Attach(id_, GL_VERTEX_SHADER, kVertexSource);
  Attach(id_, GL_FRAGMENT_SHADER, std::string(kFragmentHead) + FragmentBody(kind));
  glLinkProgram(id_);

  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 256> reason{};
    glGetProgramInfoLog(id_, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("the graphics driver rejects a shader: ") + reason.data());
  }
  scales_ = glGetUniformLocation(id_, "scales");
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::Use(glm::vec2 viewSize, glm::vec2 textureSize) const {
  glUseProgram(id_);
  glUniform4f(scales_, 2 / viewSize.x, -2 / viewSize.y, 1 / textureSize.x, 1 / textureSize.y);
}

}  // namespace kivo
