/*
 * Ties each component type to the key that selects it in a template, in one flat list. The keys
 * are part of the template format: changing one here means changing each template that uses it,
 * while a C++ class can be renamed freely. A new component needs its header above and a line
 * below.
 */
#include "engine/engine_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/draw/camera.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/sprite_mask.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/resources/template.h"

namespace kivo {

void RegisterEngineComponents() {
  // Drawing
  RegisterComponent<Camera>("camera");
  RegisterComponent<SortingGroup>("group");
  // The key differs from the class name: "label" is the TextMesh of the draw code, while "text"
  // below is the Text of the canvas.
  RegisterComponent<TextMesh>("label");
  RegisterComponent<LineRenderer>("line");
  RegisterComponent<SpriteMask>("mask");
  RegisterComponent<SpriteRenderer>("sprite");

  // Motion and sound
  RegisterComponent<Animator>("animator");
  RegisterComponent<Armature>("armature");
  RegisterComponent<ParticleSystem>("particles");
  RegisterComponent<AudioSource>("audio");

  // Touch and canvas
  RegisterComponent<Collider2D>("collider");
  RegisterComponent<Canvas>("canvas");
  RegisterComponent<RectTransform>("rect");
  RegisterComponent<Image>("image");
  RegisterComponent<Text>("text");
  // Another key that does not follow its class: templates say "hitArea" to get an EmptyGraphic.
  RegisterComponent<EmptyGraphic>("hitArea");
  RegisterComponent<Button>("button");
  RegisterComponent<Toggle>("toggle");
  RegisterComponent<ScrollRect>("scroll");
  RegisterComponent<CanvasGroup>("canvasGroup");
  RegisterComponent<RectClip>("clip");
  RegisterComponent<VerticalLayout>("verticalLayout");
}

}  // namespace kivo
