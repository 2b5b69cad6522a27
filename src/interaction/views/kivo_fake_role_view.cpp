/*
 * Dresses a dummy by swapping the sprite and position of a single picture on its main body. The
 * headless and head-only kinds blank out a node before the shared InitRole builds the body, so
 * both clothes methods check for a main body first.
 */
#include "interaction/views/kivo_fake_role_view.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "host/tables/rows.h"
#include "host/util/extensions.h"
#include "interaction/units/kivo_unit.h"
#include "interaction/views/body/dressed_parts.h"
#include "interaction/views/body/fake_role_body.h"
#include "interaction/views/kivo_clothes_view.h"

namespace kivo {
namespace {

// A picture that is not in the sheet may be named by its own path.
SpriteRef LoadClothes(const KivoClothesView& clothes, std::string_view name) {
  const SpriteRef sprite = clothes.FindSprite(name);
  return sprite ? sprite : Sprite::Load(name);
}

}  // namespace

std::unique_ptr<IBody> KivoFakeRoleView::InitRole(BodyNodes nodes) {
  auto body = std::make_unique<FakeRoleBody>(nodes);
  if (const RoleMainBody* main = body->Body()) {
    // Taken before clothes can shift the picture.
    clothesRestPosition_ = main->ClothesRoot().GetNode().LocalPosition();
  }
  return body;
}

void KivoFakeRoleView::SetClothes(IKivoUnit& clothes) {
  const RoleMainBody* main = MainBody().Body();
  // Leaves before the unit is stored, or even checked to be clothes.
  if (!main) return;
  const KivoClothesView& view = KivoClothesView::Of(clothes.UnitView());
  const std::string& offset = view.ClothesCfg().roleModelClothesOffset;
  SpriteRenderer& picture = main->ClothesRoot();
  picture.SetSprite(LoadClothes(view, view.ClothesCfg().roleModelPic));
  // An offset replaces the rest position and is not added to it: rest (1, 2) and offset (0, 3)
  // give (0, 3, 0). Clothes without one go back to rest, which undoes the shift of earlier
  // clothes.
  picture.GetNode().SetLocalPosition(offset.empty() ? clothesRestPosition_
                                                    : Vec3(Extensions::String2Vec2(offset), 0));
  Store(clothes);
}

void KivoFakeRoleView::TakeOffClothes() {
  if (const RoleMainBody* main = MainBody().Body()) main->ClothesRoot().SetSprite(nullptr);
}

std::unique_ptr<IBody> KivoNoHeadEmptyBodyFakeRoleView::InitRole(BodyNodes nodes) {
  nodes.head = nullptr;
  return KivoFakeRoleView::InitRole(nodes);
}

std::unique_ptr<IBody> KivoEmptyHeadOnBodyRoleView::InitRole(BodyNodes nodes) {
  nodes.limbs = nullptr;
  return KivoFakeRoleView::InitRole(nodes);
}

}  // namespace kivo
