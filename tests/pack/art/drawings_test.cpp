/*
 * Packs small SVG and YAML sources and checks the templates, sprites, error messages and files
 * that result. Each test writes its sources to content_, calls Pack, which hands back the error
 * text, and then reads the output. Drawings measure in pixels with y down, templates in units of
 * 100 pixels with y up, so a drawn (120, -50) is expected as (1.2, 0.5).
 */
#include "pack/art/packed_drawings.h"

namespace kivo {
namespace {

TEST_F(PackedDrawings, NodesKeepTheirDrawnPlacesThroughNestedTransforms) {
  content_.Write("room/box.svg", R"svg(<svg order="5">
    <rect x="-20" y="-40" width="40" height="40" fill="#f00"/>
    <g transform="translate(100 -50)scale(2)" fill="#00f">
      <g node="lid" pivot="10 0" hit="0 0 20 5" z="-1">
        <rect width="20" height="5"/>
        <g node="knob" at="5 -10" transform="rotate(90)" active="false" hit="0 0 10 0 0 10">
          <rect width="10" height="2"/>
        </g>
      </g>
    </g>
    <g node="spot" at="0 30" hit="0 10 25"/></svg>)svg");
  content_.Write("room/box.yaml", "path: fixed/Box\nnodes: {lid: {sprite: {color: '#0f0'}}}");
  ASSERT_EQ(content_.Pack(), "");

  // The lid's pivot lies at 100 + 2 * 10 = 120 across and -50 down. Its hit box has its centre at
  // (10, 2.5), which is (0, 2.5) from the pivot and (0, 5) after scaling, hence -0.05. The knob is
  // (5 - 10, -10) from that pivot, doubled to (-10, -20). Its polygon is turned as well: (10, 0)
  // becomes (0, 10), then (0, 20). The lid draws one order above its parent's 5.
  ExpectFields("fixed/Box", R"({
    "/name": "Box",
    "/components": {"sprite": {"sprite": "fixed/Box", "order": 5}},
    "/children/0/position": [1.2, 0.5, -1],
    "/children/0/components/sprite": {"sprite": "fixed/Box/lid", "order": 6, "color": "#00ff00"},
    "/children/0/components/collider/box": [0, -0.05, 0.4, 0.1],
    "/children/0/children/0/position": [-0.1, 0.2, 0],
    "/children/0/children/0/active": false,
    "/children/0/children/0/components/collider/polygon": [[0, 0], [0, -0.2], [-0.2, 0]],
    "/children/1/components": {"collider": {"circle": [0, -0.1, 0.25]}}})");
  EXPECT_EQ(PixelOf("fixed/Box", -20, -40), kRed);
  EXPECT_EQ(PixelOf("fixed/Box", 110, -45), 0u) << "a child's shapes are not its parent's";
  // The colour from the YAML is only a field of the template; the pixels keep the drawn blue.
  EXPECT_EQ(PixelOf("fixed/Box/lid", -20, 9), kBlue);
  // Turned and doubled, the 10 by 2 bar covers -4 to 0 across and 0 to 20 down, so this is a pixel
  // in its far corner.
  EXPECT_EQ(PixelOf("fixed/Box/lid/knob", -4, 19), kBlue);
}

TEST_F(PackedDrawings, OnlyThingsGetTheDefaultCollider) {
  content_.Write("thing.svg", R"(<svg><rect width="200" height="20"/>
    <rect node="hidden" active="false" width="500" height="500"/></svg>)");
  content_.Write("wall.svg", R"(<svg><rect width="2000" height="20"/></svg>)");
  content_.Write("ghost.svg", R"(<svg hit="none"><rect width="20" height="20"/></svg>)");
  ASSERT_EQ(content_.Pack(), "");

  // The box fits the drawn 200 by 20 pixels, except that its height of 0.2 is raised to 0.9 about
  // the same centre. The inactive node, though larger, adds nothing.
  ExpectFields("thing", R"({"/components/collider/box": [1, -0.1, 2, 0.9]})");
  // At 2000 pixels the wall is too wide to be given a collider by default.
  ExpectFields("wall", R"({"/components/collider": null})");
  ExpectFields("ghost", R"({"/components/collider": null})");
}

TEST_F(PackedDrawings, ASingleSpriteShowsAnIncludedThingAtRest) {
  content_.Write("jar.svg", R"(<svg><rect node="lid" width="20" height="20" fill="#f00"/>
    <rect node="biscuit" active="false" width="20" height="20" fill="#00f"/></svg>)");
  content_.Write("jar.yaml", "nodes: {lid: {audio: {}}}");
  content_.Write("hint.svg", R"(<svg kind="sprite"><g include="jar" at="100 0"/></svg>)");
  ASSERT_EQ(content_.Pack(), "");

  // The biscuit comes after the lid and covers the same square, so blue here would mean that an
  // inactive node was drawn.
  EXPECT_EQ(PixelOf("hint", 110, 10), kRed);
}

TEST_F(PackedDrawings, SkeletonsAreDressedAndIncludesKeepTheirOwnIds) {
  // The palette and style here reach the drawings in cast, though none of them names this file.
  content_.Write("common/_house.svg", R"(<svg><palette skin="#000" leaf="#0f0"/>
    <style>.tinted{fill:skin}</style></svg>)");
  content_.Write("cast/_body.svg", R"(<svg><palette skin="#00f"/><defs><g id="hair"/></defs>
    <g node="head"><rect class="tinted" width="10" height="10"/><use href="#hair" y="-10"/></g></svg>)");
  content_.Write("cast/_body.yaml", "nodes: {head: {tag: Head}}");
  // Fills in the skeleton: its own skin colour and hair replace those of _body, and the bow is put
  // inside the head.
  content_.Write("cast/ann.svg", R"(<svg include="_body"><palette skin="#f00"/>
    <defs><rect id="hair" class="tinted" fill="leaf" width="10" height="10"/></defs>
    <g into="head"><g node="bow" at="0 -20"/></g></svg>)");
  // This hair must not replace the one that ann uses, although both have the same id. The two
  // includes name ann in different ways and must find the same drawing.
  content_.Write("cast/twins.svg", R"(<svg><defs><circle id="hair" r="99"/></defs>
    <g node="a" include="ann"/><g node="b" include="cast/ann" at="300 0"/>
    <g export="spare"><rect width="8" height="8" fill="skin"/></g></svg>)");
  ASSERT_EQ(content_.Pack(), "");

  // The head's tag comes from the skeleton's YAML, through two includes. The exported group
  // becomes a sprite but no node, so there is no third child.
  ExpectFields("cast/twins", R"({
    "/children/1/children/0/tag": "Head",
    "/children/1/children/0/children/0/position": [0, 0.2, 0],
    "/children/2": null})");
  EXPECT_EQ(PixelOf("cast/twins/b/head", 5, 5), kRed);
  // This pixel is in the hair, which has both a class and a fill of its own. The fill wins here,
  // unlike in standard SVG, where a style rule beats the attribute.
  EXPECT_EQ(PixelOf("cast/twins/b/head", 5, -5), kGreen);
  EXPECT_EQ(PixelOf("cast/twins/spare", 4, 4), 0xff000000) << "an include's palette stays its own";
  EXPECT_EQ(SpriteEntry("cast/twins/a/head"), SpriteEntry("cast/twins/b/head")) << "stored once";
  EXPECT_FALSE(exists(content_.Output() / "cast/_body.template"));
}

TEST_F(PackedDrawings, PanelNodesKeepToTheirAnchors) {
  content_.Write("ui/hud.svg", R"(<svg kind="ui">
    <g node="bar" box="20 880 1880 200" anchor="stretch-bottom" hit="auto">
      <g node="next" at="1800 960" anchor="right" with="button"><circle r="50"/></g>
    </g>
    <g node="all">
      <g node="cat" kind="world" at="1060 440"><g node="tail" at="50 0"/></g>
    </g></svg>)");
  ASSERT_EQ(content_.Pack(), "");

  // The bar leaves 20 free at each side of a panel 1920 wide, hence the size of -40, and its
  // centre at 980 is 100 above the bottom at 1080. The button is placed from the bar's right edge,
  // 1800 - 1900 = -100, and 20 above its middle. The cat is a world node, so it is scaled by 100
  // and its tail's 50 pixels become 0.5.
  ExpectFields("ui/hud", R"({
    "/children/0/components": {"hitArea": {}, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0],
        "pivot": [0.5, 0.5], "position": [0, 100], "size": [-40, 200]}},
    "/children/0/children/0/components/rect/position": [-100, 20],
    "/children/0/children/0/components/image": {"sprite": "ui/hud/bar/next", "hit": true},
    "/children/1/components/rect/anchorMax": [1, 1],
    "/children/1/components/rect/size": [0, 0],
    "/children/1/children/0/components/rect/position": [100, 100],
    "/children/1/children/0/scale": [100, 100],
    "/children/1/children/0/children/0/position": [0.5, 0, 0]})");
}

TEST_F(PackedDrawings, MistakesNameFileLineAndReason) {
  struct Case {
    const char* svg;  // goes on line 2
    const char* yaml;
    // Matched as a part of the whole text, so a case may leave out the place or stop early.
    const char* message;
  };
  const Case cases[] = {
      {"<g>", "", "a.svg:3: "},
      {R"(<g node="n" pivto="1 2"/>)", "", "a.svg:2: unknown attribute 'pivto'"},
      {R"(<g pivot="1 2"/>)", "", "a.svg:2: 'pivot' needs a 'node'"},
      {R"(<g at="1"/>)", "", "a.svg:2: 'at' takes 2 numbers"},
      {R"(<circle r="1" fill="mauve"/>)", "", "a.svg:2: unknown colour 'mauve'"},
      {R"(<path d="M0 0 Q1 2 3 Z"/>)", "", "a.svg:2: cannot read the path data from 'Q1 2 3 Z'"},
      {R"(<path d="M0-.5.5,1e1a5 5 0 011 1zh+2 x3"/>)", "", "path data from 'x3'"},
      {R"(<path d="L1 2"/>)", "", "a.svg:2: path data starts with M"},
      {R"(<polygon points="0,0 1,1 2"/>)", "", "a.svg:2: 'points' takes pairs of numbers"},
      {R"(<circle r="1O"/>)", "", "a.svg:2: 'r' takes a number, not '1O'"},
      {"<style>.a{fill:mauve}</style>", "", "a.svg:1: unknown colour 'mauve' in a style"},
      {R"(<style>.a, g.b{opacity:.5}</style><g class="a b 5"/>)", "", "a.svg:2: unknown class '5'"},
      {R"(<use href="#lost"/>)", "", "a.svg:2: there is no id 'lost'"},
      {R"(<g id="loop"><use href="#loop"/></g>)", "", "a.svg:2: this <use> contains itself"},
      {R"(<g include="a"/>)", "", "a.svg:2: 'a.svg' includes itself"},
      {R"(<g node="n" sprite="lost"/>)", "", "a.svg:2: there is no sprite 'lost'"},
      {R"(<rect node="n" width="9000" height="9"/>)", "", "a.svg:2: a sprite cannot be larger"},
      {"", "nodes:\n  lost: {}", "a.yaml:2: the drawing has no node 'lost'"},
      {"", "nodes:\n  .:\n    sprite:\n      colr: 1", "a.yaml:4: sprite/colr: "},
      {R"(<g node="n"/>)", "nodes:\n  n:\n    animator:\n      states:\n        go: {lost: {x: 1}}",
       "a.yaml:5: animator/states/go/lost: "},
      {"", "nodes:\n  .:\n    audio: {clip: lost}", "a.yaml:3: audio/clip: there is no sound"},
      {"", "path: ../out", "'../out.template' is outside the content"},
  };
  for (const auto& [svg, yaml, message] : cases) {
    content_.Write("a.svg", std::string("<svg>\n") + svg + "\n</svg>");
    // Written for every case, so that no YAML is left over from the one before.
    content_.Write("a.yaml", yaml);
    EXPECT_THAT(content_.Pack(), testing::HasSubstr(message));
  }
}

TEST_F(PackedDrawings, ALaterRunFollowsItsSourcesAndTouchesNothingElse) {
  // The cup takes its colour from this palette, so a change here must repaint it although its own
  // source stays the same.
  const auto paint = [&](const std::string& colour) {
    content_.Write("a/_house.svg", "<svg><palette coat='" + colour + "'/></svg>");
  };
  paint("#f00");
  content_.Write("a/cup.svg", R"(<svg><rect width="9" height="9" fill="coat"/></svg>)");
  content_.Write("b/mug.svg", R"(<svg><circle r="9"/></svg>)");
  content_.Write("c/old.svg", R"(<svg><circle r="7"/></svg>)");
  ASSERT_EQ(content_.Pack(), "");
  // The mug lies outside the folder whose palette changes, so its texture must not be written
  // again.
  const auto other = content_.Output() / SpriteEntry("b/mug")["texture"].get<std::string>();
  const auto written = last_write_time(other);
  WriteBytes(content_.Output() / "notes.txt", "not the compiler's");

  // A failed run in between must not be taken for a good one, nor lose track of the files.
  paint("nonsense");
  ASSERT_NE(content_.Pack(), "");
  ASSERT_NE(content_.Pack(), "");
  paint("#00f");
  // With its source gone, the old drawing's output must go too, along with the folder it leaves
  // empty.
  remove(content_.Source() / "c/old.svg");
  ASSERT_EQ(content_.Pack(), "");

  EXPECT_EQ(PixelOf("a/cup", 4, 4), kBlue);
  EXPECT_EQ(last_write_time(other), written);
  EXPECT_FALSE(exists(content_.Output() / "c"));
  EXPECT_TRUE(exists(content_.Output() / "notes.txt"));

  // No source has changed since the last run, so the missing texture itself must be noticed.
  remove(other);
  ASSERT_EQ(content_.Pack(), "");
  EXPECT_TRUE(exists(other));
}

}  // namespace
}  // namespace kivo
