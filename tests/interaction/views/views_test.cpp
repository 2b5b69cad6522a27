/*
 * Checks how kinds of view number their renderers, answer mask events and show clothes on dummies.
 * The tests build views straight from drawings, then reorder them, dress them or dispatch an
 * event, and read the nodes afterwards. Several kinds share one drawing, which shows that the kind
 * decides which nodes get an order.
 */
#include "view_fixture.h"

namespace kivo {
namespace {

using Views = ViewFixture;
using enum EKivoViewType;

constexpr const char* kPicture = "bodyRoot/body/body/unit/clothes";

TEST_F(Views, EachKindNumbersItsOwnRenderers) {
  const struct {
    EKivoViewType type;
    const char* path;
    std::vector<std::pair<const char*, int>> orders;
    // The end of the range the view claims, which can lie above the last node listed: Custom gives
    // group 105 but ends at 106. Sprites passes over figure and numbers inner, inside group, as
    // 104.
    int last;
  } cases[] = {
      {Custom, "views/mixed", {{"", 102}, {"hidden", 103}, {"figure", 104}, {"group", 105}}, 106},
      {Sprites, "views/mixed", {{"", 102}, {"hidden", 103}, {"group/inner", 104}}, 104},
      {EKivoViewType::Armature, "views/mixed", {{"figure", 102}}, 102},
      {ForeBackHeadwear,
       "characters/hats/veil",
       {{"shadow", 102}, {"back", 103}, {"fore", 105}},
       105},
      {HeadWear, "characters/hats/crown", {{"shadow", 102}, {"fore", 104}}, 104},
      {HeadWear, "views/mixed", {}, 103},
      {NormalFakeRole,
       "characters/dummies/dummy",
       {{kPicture, 105}, {"bodyRoot/head/unit", 107}},
       107},
      {NoHeadEmptyRoleModel, "characters/dummies/dummy", {{kPicture, 105}}, 105},
      {NoBodyEmptyHeadRoleModel, "characters/dummies/dummy", {{"bodyRoot/head/unit", 104}}, 104},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    IKivoView& view = MakeView(c.type, c.path);
    view.ReOrder(100, true);
    for (const auto& [node, order] : c.orders) EXPECT_EQ(OrderAt(view, node), order) << node;
    // With false the new base is not taken up, so the range must still start at 101.
    view.ReOrder(500, false);
    EXPECT_EQ(view.RenderOrder(), (KivoRenderOrder{101, c.last}));
  }
}

TEST_F(Views, ClothesDrawTheirShadowJustBehindThemselves) {
  IKivoView& tutu = MakeUnit("characters/clothes/tutu").UnitView();
  tutu.ReOrder(100, true);
  EXPECT_EQ(OrderAt(tutu, "clothes"), 102);
  // At one order, what comes first in the tree is drawn first.
  EXPECT_EQ(OrderAt(tutu, "shadow"), 102);
  EXPECT_TRUE(tutu.TrsKivo().At("shadow").ComesBefore(tutu.TrsKivo().At("clothes")));
  // Two renderers share one order, so the range ends at 102 and not 103.
  EXPECT_EQ(tutu.RenderOrder(), (KivoRenderOrder{101, 102}));
}

TEST_F(Views, OnlyTheAddressedViewGoesUnderMasks) {
  IKivoView& addressed = MakeView(Custom, "views/mixed");
  // Both views come from the same drawing, so only the handle in the event tells them apart.
  IKivoView& other = MakeView(Custom, "views/mixed");
  const auto masking = [](const IKivoView& view) {
    return view.TrsKivo().At<Renderer>("hidden").GetMaskInteraction();
  };
  Events().dispatch(EGameEvent::CHANGE_VIEW_UNDER_SPRITE_MASK, Handle<IKivoView>(addressed));
  EXPECT_EQ(masking(addressed), MaskInteraction::VisibleInsideMask);
  EXPECT_EQ(masking(other), MaskInteraction::None);
  Events().dispatch(EGameEvent::RESET_VIEW_NORMAL_MASK_STATE, Handle<IKivoView>(addressed));
  EXPECT_EQ(masking(addressed), MaskInteraction::None);
}

TEST_F(Views, ADummysClothesDoNotInheritAnEarlierOffset) {
  auto& dummy = MakeView<KivoRoleView>(NormalFakeRole, "characters/dummies/dummy");
  IKivoUnit& tutu = MakeUnit("characters/clothes/tutu");
  // A reference into the loaded table, so that changes made here are what the next SetClothes
  // reads.
  kivoClothesItem& row =
      *DataManager::Instance().p_kivoClothes.Dict.Find(tutu.UnitView().KivoAssetCfg().clothesId);
  Node& picture = dummy.TrsKivo().At(kPicture);
  // Has to be noted before the first dressing, which moves the picture.
  const Vec3 drawnAt = picture.LocalPosition();

  row.roleModelClothesOffset = "0.1;-0.2";
  dummy.SetClothes(tutu);
  EXPECT_EQ(SpriteAt(dummy, kPicture), row.roleModelPic);
  EXPECT_EQ(picture.LocalPosition(), Vec3(0.1f, -0.2f, 0));

  row.roleModelClothesOffset = "";
  row.roleModelPic = "views/mixed/hidden";
  // The outfit goes on again without being taken off, and the picture must return to where it was
  // drawn instead of keeping the shift of 0.1, -0.2.
  dummy.SetClothes(tutu);
  EXPECT_EQ(SpriteAt(dummy, kPicture), "hidden");
  EXPECT_EQ(picture.LocalPosition(), drawnAt);

  dummy.TakeOffClothes();
  EXPECT_EQ(SpriteAt(dummy, kPicture), "");
}

TEST_F(Views, ADummyNeitherHangsNorIsDressedWithoutABody) {
  auto& stand = MakeView<KivoRoleView>(NoBodyEmptyHeadRoleModel, "characters/dummies/hat_stand");
  IKivoUnit& tutu = MakeUnit("characters/clothes/tutu");
  stand.SetClothes(tutu);
  stand.TakeOffClothes();
  // A character that can wear the outfit hides its root; here there is no body to dress, so the
  // outfit stays in view.
  EXPECT_TRUE(tutu.Root().IsActiveInHierarchy());
  Events().dispatch(EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP,
                    DKValue{Handle<KivoRoleView>(stand), true, 3.f});
  EXPECT_EQ(stand.TrsKivo().Position(), Vec3{});
}

}  // namespace
}  // namespace kivo
