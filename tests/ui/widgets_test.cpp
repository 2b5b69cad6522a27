/*
 * Boots the game for each test, builds small node trees from JSON, and checks what a player would
 * see or hear. The list tests feed letters to an adapter and compare the views left standing with
 * the letters bound along the way. The listener tests stack three elements, click or drag at one
 * point and read back who heard it, in order. The effect tests measure glyph positions and a
 * material's offset against worked-out numbers.
 */
#include <gmock/gmock.h>

#include <deque>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "support/booted_game.h"
#include "support/touch_screen.h"
#include "ui/panels/gui_module.h"
#include "ui/widgets/base_adapter.h"
#include "ui/widgets/effects.h"
#include "ui/widgets/pointer_listeners.h"

namespace kivo {
namespace {

using enum AdapterReloadType;

class AdapterTest : public BootedGame {
 protected:
  struct Letter : Object {
    explicit Letter(char c) : character(c) {}
    char character;
  };

  // Call this before Reload or Shown, which use the adapter and the letters made here. The doubled
  // braces are fmt's escapes for single ones, and moreFields lands inside the adapter's object, so
  // it has to begin with a comma.
  void Build(std::string_view moreFields = "") {
    constexpr auto kJson = R"({{"name": "window", "children": [{{"name": "list",
        "components": {{"adapter": {{"view": "tile"{}}}}}, "children": [{{"name": "tile"}}]}}]}})";
    adapter = BuildNode(fmt::format(kJson, moreFields)).At<BaseAdapter>("list");
    adapter->SetCallback(Bind(Forever(), [this](Node& view, Letter& letter, int) {
      view.tag = letter.character;
      bound += letter.character;
    }));
    for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(c);
  }

  // Answers the letters that were bound.
  std::string Reload(std::string_view text, AdapterReloadType type) {
    std::vector<Letter*> items;
    for (const char c : text) items.push_back(&letters[c - 'a']);
    // Emptied before Init, so the answer holds the letters bound during this call and none from an
    // earlier reload. Letters that a paced list binds in later frames are not in the answer.
    bound.clear();
    adapter->Init(items, type);
    return bound;
  }

  std::string Shown() const {
    std::string shown;
    for (const auto& view : adapter->GetNode().Children()) {
      EXPECT_TRUE(view->IsActive());
      // Each view adds one letter, so the length so far is also the index of the view: the third
      // one must be called item_2.
      EXPECT_EQ(view->name, fmt::format("item_{}", shown.size()));
      shown += view->tag;
    }
    return shown;
  }

  Handle<BaseAdapter> adapter;
  // A deque leaves its elements where they are as it grows, so pointers to the letters stay good.
  std::deque<Letter> letters;
  std::string bound;
};

TEST_F(AdapterTest, EachReloadTouchesOnlyTheViewsThatChanged) {
  Build();
  // The rows run in order on one adapter, each starting from the list that the row before left.
  // Adding "abcde" to "ac" binds b, d and e; modifying "ade" to "axe" binds x alone; Clear binds e
  // again although it was on show.
  const struct {
    AdapterReloadType type;
    std::string_view list, bound;
  } reloads[] = {{Add, "ac", "ac"},    {Add, "abcde", "bde"}, {Remove, "ade", ""},
                 {Modify, "axe", "x"}, {Clear, "ex", "ex"},   {Clear, "", ""}};
  for (const auto& reload : reloads) {
    EXPECT_EQ(Reload(reload.list, reload.type), reload.bound);
    EXPECT_EQ(Shown(), reload.list);
  }
}

TEST_F(AdapterTest, APacedListGrowsOverFramesAndAClearCutsItShort) {
  Build(R"(, "rate": 10)");
  int finished = 0;
  adapter->CreateInstanceFinishHandle = Bind(Forever(), [&] { ++finished; });
  // Of these 25 letters 9 stand at once and the rate of 10 brings 19 after the step, so the list
  // is still unfinished when the next one replaces it.
  Reload("abcdefghijklmnopqrstuvwxy", Clear);
  EXPECT_EQ(Shown().size(), 9u);
  StepFrames();
  EXPECT_EQ(Shown().size(), 19u);
  EXPECT_EQ(finished, 0);
  Reload("zy", Clear);
  StepFrames(3);
  EXPECT_EQ(Shown(), "zy");
  // One call, for "zy": the list that was cut short never reports that it finished.
  EXPECT_EQ(finished, 1);
}

// Three elements on top of each other, in the middle of the screen.
class ListenerTest : public BootedGame {
 protected:
  static Node& Element(std::string_view name) {
    constexpr auto kJson =
        R"({{"name": "{}", "components": {{"rect": {{"size": 400}}, "hitArea": {{}}}}}})";
    return BuildNode(fmt::format(kJson, name), &Gui().LayerRoot(UIPanelPriorType::Normal));
  }

  void Hear(UUIEventMultListener& listener) {
    listener.OnClick = Bind(Forever(), [this](Node& node) { heard += node.name + " "; });
  }
  std::string Click() {
    PressAt({0, 0});
    LiftAt({0, 0});
    // Takes what was heard and leaves the string empty, so each click is judged by itself.
    return std::exchange(heard, "");
  }

  // Members are built in the order of their declaration, and a later element lies over the earlier
  // ones. Changing this order changes who is hit first.
  Node& low = Element("low");
  Node& middle = Element("middle");
  Node& top = Element("top");
  std::string heard;
};

TEST_F(ListenerTest, AButtonClicksOnceWithItsSoundAndPassesNothingOnHoweverOftenItIsSet) {
  int sounds = 0;
  AudioSource::OnAnyStarted().Add(Bind(Forever(), [&](const AudioSource&) { ++sounds; }));
  Hear(UUIEventMultListener::Get(middle));
  // This listener has no OnClick, yet it keeps the click from middle and makes no sound.
  UUIEventMultListener::Get(top);
  EXPECT_EQ(Click(), "");
  EXPECT_EQ(sounds, 0);

  // Had the depth of 3 been taken on, middle would hear this click as well.
  Hear(UUIEventMultListener::Get(top, 3, false));  // It keeps the settings that it has.
  EXPECT_EQ(Click(), "top ");
  EXPECT_EQ(sounds, 1);

  Hear(UUIEventMultListener::Get(top));  // In place of the one before.
  EXPECT_EQ(Click(), "top ");
}

TEST_F(ListenerTest, ADeepListenerPassesAClickToTheFirstListenerBelowItOnly) {
  Hear(UUIEventMultListener::Get(top, 3));
  Hear(UUIEventMultListener::Get(low, -1));
  EXPECT_EQ(Click(), "top low ");
  // Now middle is the first listener below top, so the click ends there and low goes without.
  Hear(UUIEventMultListener::Get(middle, -1));
  EXPECT_EQ(Click(), "top middle ");
}

TEST_F(ListenerTest, ANamedListenerSkipsOtherElements) {
  Hear(UUIEventMultListener::Get(top, std::vector<std::string>{"low"}));
  Hear(UUIEventMultListener::Get(middle));
  Hear(UUIEventMultListener::Get(low));
  EXPECT_EQ(Click(), "top low ");
}

TEST_F(ListenerTest, ADragListenerReachesOneElementLessThanItsDepth) {
  // All three listen with a depth of 2. The drag reaches top and one element below it, and
  // middle's own depth does not carry it on to low.
  for (Node* node : {&low, &middle, &top}) {
    UUDragEventMultListener::Get(*node, 2).OnBeginDragWithData =
        Bind(Forever(), [this](Node& at, const PointerData&) { heard += at.name + " "; });
  }
  PressAt({0, 0});
  MoveTo({50, 0});
  EXPECT_EQ(heard, "top middle ");
}

using EffectsTest = BootedGame;

TEST_F(EffectsTest, TextSpacingStartsAfreshOnEveryLine) {
  const auto lefts = [](int spacing) {
    constexpr auto kJson = R"({{"name": "text", "components": {{
        "text": {{"text": "abc\nde"}}, "textSpacing": {{"spacing": {}}}}}}})";
    std::vector<float> xs;
    for (const auto& glyph : BuildNode(fmt::format(kJson, spacing)).At<Text>().Glyphs()) {
      // The line break yields no value here, so the five numbers belong to a, b, c, d and e.
      if (glyph.sprite) xs.push_back(glyph.box.min.x);
    }
    return xs;
  };
  std::vector<float> shifts = lefts(10);
  // Subtracting the positions at spacing 0 cancels the widths of the glyphs and leaves the shift
  // alone: 0, 10, 20 for "abc", then 0, 10 for "de".
  std::ranges::transform(shifts, lefts(0), shifts.begin(), std::minus());
  EXPECT_THAT(shifts, testing::Pointwise(testing::FloatNear(0.01f), {0, 10, 20, 0, 10}));
}

TEST_F(EffectsTest, TextureFlowJumpsBackAfterAWholePicture) {
  Node& water = BuildNode(R"({"name": "water", "components": {"sprite": {}, "textureFlow": {}}})");
  // A reference, so the checks below read the offset as it is after each wait.
  const Vec2& offset = water.At<Renderer>().GetMaterial().mainTextureOffset;
  StepSeconds(19);
  EXPECT_NEAR(offset.x, 0.95f, 0.01f);
  StepSeconds(2);
  // The flow is 0.05 a second. After 21 seconds it would stand at 1.05, but it went from 1 back to
  // -1 and has moved on by 0.05 since.
  EXPECT_NEAR(offset.x, -0.95f, 0.01f);
  EXPECT_EQ(offset.y, 0);
}

}  // namespace
}  // namespace kivo
