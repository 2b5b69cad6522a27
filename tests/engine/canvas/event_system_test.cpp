/*
 * Sends simulated touches through a canvas and checks which nodes hear them and in what order. The
 * listeners append a word for each event to one shared string, and Heard() takes that string and
 * empties it, so each expectation covers only what happened since the last one. The raycast tests
 * skip the listeners and compare the names of the nodes under a point, topmost first.
 */
#include "engine/canvas/event_system.h"

#include <gmock/gmock.h>

#include "support/touch_screen.h"

namespace kivo {
namespace {

std::string heard;

std::string Heard() { return std::exchange(heard, ""); }

struct PressListener : Component, IPressHandler {
  void OnPointerDown(const PointerData&) override { heard += "down "; }
  void OnPointerUp(const PointerData&) override { heard += "up "; }
  void OnPointerClick(const PointerData&) override { heard += "click "; }
};

struct DragListener : Component, IDragHandler {
  void OnBeginDrag(const PointerData& data) override {
    heard += fmt::format("begin{:+}{:+} ", data.delta.x, data.delta.y);
  }
  void OnDrag(const PointerData& data) override { heard += fmt::format("drag{} ", data.pointerId); }
  void OnEndDrag(const PointerData&) override { heard += "end "; }
};

// A list that listens to drags, with an entry that listens to presses on its icon.
class EventSystemTest : public testing::Test {
 protected:
  EventSystemTest() {
    list.Add<DragListener>();
    list.At("entry").Add<PressListener>();
  }

  Node& list = BuildCanvas(R"({"name": "list", "children": [{"name": "entry", "children": [
    {"name": "icon", "components": {"rect": {"size": [200, 200]}, "hitArea": {}}}]}]})")
                   .At("list");
};

TEST_F(EventSystemTest, EventsBubbleAndADragOfAnotherNodeTakesThePressAway) {
  PressAt({0, 0});
  // The slip of (5, 5) is about 7 long, too short for a drag, so the lift still clicks.
  LiftAt({5, 5});
  EXPECT_EQ(Heard(), "down up click ");

  PressAt({0, 0});
  MoveTo({0, 14});
  // A distance of 14 starts nothing, but (1, 14) is 14.04 long and does. The delta given to the
  // begin event is the whole way from the press, not the last step of (1, 0). The list takes the
  // drag, so the entry hears its up early and gets no click, and the three frames at rest add no
  // further drag events.
  MoveTo({1, 14});
  StepFrames(3);
  LiftAt({1, 14});
  EXPECT_EQ(Heard(), "down up begin+1+14 drag0 end ");
}

TEST_F(EventSystemTest, ClicksOnlyWhenLiftedOverThePressedNode) {
  // Now the pressed node is also the dragged one, so it keeps its press through the drag. The icon
  // reaches 100 from the middle: a lift at 50 clicks, one at 500 does not.
  list.At("entry").Add<DragListener>();
  PressAt({0, 0});
  LiftAt({50, 0});
  EXPECT_EQ(Heard(), "down begin+50+0 drag0 up click end ");

  PressAt({0, 0});
  LiftAt({500, 0});
  EXPECT_EQ(Heard(), "down begin+500+0 drag0 up end ");

  PressAt({0, 0});
  // Losing the focus ends the press with an up but without a click.
  FrameLoop::SetFocus(false);
  StepFrames();
  EXPECT_EQ(Heard(), "down up ");
}

TEST_F(EventSystemTest, ADragHasOneFingerAndOutlastsHidingButNotDestruction) {
  PressAt({0, 0}, 0);
  PressAt({0, 0}, 1);
  MoveTo({20, 0}, 1);
  // The list is already dragged by finger 1, so finger 0 begins nothing, although 30 is far enough
  // for a drag.
  MoveTo({30, 0}, 0);
  list.SetActive(false);
  // The end event arrives although the list is inactive, so a listener can rely on it to clean up.
  LiftAt({20, 0}, 1);
  EXPECT_EQ(Heard(), "down down up begin+20+0 drag1 end ");

  list.Destroy();
  StepFrames();
  LiftAt({90, 0}, 0);
  EXPECT_EQ(Heard(), "");
}

TEST(CanvasRaycast, GoesTopDownAndHonoursClipsGroupsAndFlags) {
  BuildCanvas(R"(
    {"name": "popup", "components": {"canvas": {"order": 5}, "rect": {"size": 50}, "hitArea": {}}},
    {"name": "back", "components": {"rect": {"stretch": true}, "image": {"color": "#00000000"}},
     "children": [{"name": "front", "components": {"rect": {"size": 50}, "hitArea": {}}}]},
    {"name": "picture", "components": {"rect": {"size": 50}, "image": {"hit": false}}},
    {"name": "parked", "scale": [0, 0], "components": {"rect": {"size": 50}, "hitArea": {}}},
    {"name": "ghost", "components": {"canvasGroup": {"hit": false}},
     "children": [{"name": "inGhost", "components": {"rect": {"size": 50}, "hitArea": {}}}]},
    {"name": "window", "components": {"rect": {"size": 10}, "clip": {}},
     "children": [{"name": "clipped", "components": {"rect": {"size": 50}, "hitArea": {}}}]})");
  const auto under = [](Vec2 point) {
    std::vector<Handle<Node>> nodes;
    EventSystem::RaycastAll(kScreenMiddle + point, nodes);
    // The single raycast must agree with the first of the full list. at(0) throws if nothing was
    // hit, so each point tried here needs at least one node under it.
    EXPECT_EQ(nodes.at(0), EventSystem::Raycast(kScreenMiddle + point));
    std::vector<std::string> names;
    for (const auto& node : nodes) names.push_back(node->name);
    return names;
  };
  // The popup is the first sibling but wins by its order of 5, and the fully transparent image of
  // "back" still takes hits. At 20 the point is outside the window's clip, which reaches 5 from
  // the middle, so "clipped" drops out.
  EXPECT_THAT(under({0, 0}), testing::ElementsAre("popup", "clipped", "front", "back"));
  EXPECT_THAT(under({20, 0}), testing::ElementsAre("popup", "front", "back"));
}

TEST(CanvasRaycast, TakesASortingGroupAsOneThingAsTheDrawingDoes) {
  BuildCanvas(R"(
    {"name": "lower", "components": {"rect": {"stretch": true}, "group": {}}, "children": [
      {"name": "raised", "components": {"canvas": {"order": 9}, "rect": {"size": 50}, "hitArea": {}}}]},
    {"name": "upper", "components": {"rect": {"stretch": true}, "group": {}}, "children": [
      {"name": "plain", "components": {"rect": {"size": 50}, "hitArea": {}}},
      {"name": "sunk", "components": {"canvas": {"order": -1}, "rect": {"size": 50}, "hitArea": {}}}]})");
  std::vector<Handle<Node>> nodes;
  EventSystem::RaycastAll(kScreenMiddle, nodes);
  std::vector<std::string> names;
  for (const auto& node : nodes) names.push_back(node->name);
  // An order counts only inside its own group: the 9 of "raised" does not lift it over the later
  // group "upper", while the -1 of "sunk" puts it under its earlier sibling "plain".
  EXPECT_THAT(names, testing::ElementsAre("plain", "sunk", "raised"));
}

}  // namespace
}  // namespace kivo
