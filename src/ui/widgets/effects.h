#pragma once

#include "engine/canvas/text.h"
#include "engine/core/handle.h"
#include "engine/scene/actor.h"

namespace kivo {

// Component "textSpacing". Widens the gaps between the characters of its node's text; the first
// character of each line stays in place. Field: "spacing", in the text's own units.
class TextSpacing final : public Component, public ITextEffect {
 public:
  void Load(const Fields& fields) override;
  void ModifyMesh(std::span<PlacedGlyph> glyphs) override;

  float spacing = 0;
};

// Component "textureFlow". Scrolls the picture of its node's renderer, as for flowing water.
// Field: "speed" ([0.05, 0]), in pictures a second.
class TextureFlow final : public Actor {
 public:
  void Load(const Fields& fields) override;
  void Start() override;
  void Update() override;

  Vec2 speed{0.05f, 0};

 private:
  Handle<Renderer> renderer_;
  Vec2 uvOffset{};
};

}  // namespace kivo
