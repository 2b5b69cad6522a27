/*
 * Checks in which order the panel manager makes, shows, covers, lifts, parks and disposes panels.
 * Spies registered under several panel ids append each callback to one shared string, and the
 * fixture's Show and Close clear that string before they act, so a test can compare the whole
 * sequence. Further panels open others from inside their own callbacks, to check that stack and
 * screen still agree.
 */
#include "ui/panels/gui_module.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/draw/camera.h"
#include "support/booted_game.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum UIPanelID;

// All spies write here, so the order of calls across panels can be read from one string.
std::string story;
UIPanelID topAtLastShow = Invalid;

// Stands in for a panel's class, and writes down what the manager tells it.
template <UIPanelID kPanel>
class Spy final : public Panel<kPanel> {
  void Note(std::string_view call) { story += fmt::format("{}.{} ", InfoOf(kPanel).name, call); }

  void OnInit() override { Note("init"); }
  void OnShow(const PanelArgs& args) override {
    UIBase::OnShow(args);
    Note("show");
    // Read inside the callback, the only moment that tells whether the manager puts a panel on the
    // stack before or after its OnShow.
    topAtLastShow = Gui().CurShowPanelID();
  }
  void OnHide() override { Note("hide"); }
  void OnReappear() override { Note("reappear"); }
  void OnClose() override {
    UIBase::OnClose();
    Note("close");
  }
  void OnDispose() override { Note("dispose"); }
};

class GuiModuleTest : public BootedGame {
 protected:
  GuiModuleTest() {
    GUIModule::AddPanel<Spy<Init>>();
    GUIModule::AddPanel<Spy<Bigmap>>();
    GUIModule::AddPanel<Spy<KivoInteract>>();
    GUIModule::AddPanel<Spy<Loading>>();
    GUIModule::AddPanel<Spy<Line>>();
    GUIModule::AddPanel<Spy<PuzzleSelect>>();
    GUIModule::AddPanel<Spy<Tube>>();
  }

  // Each answers the calls that the panels got; Show only those of the last show.
  static std::string Show(std::initializer_list<UIPanelID> panels) {
    // The string is cleared for each panel in turn: Show({Bigmap, Line}) shows both but answers
    // only what showing Line caused.
    for (const UIPanelID panel : panels) {
      story.clear();
      Gui().ShowPanel(panel);
    }
    return story;
  }
  static std::string Close(UIPanelID panel, EUIpanelCloseType type) {
    story.clear();
    Gui().ClosePanel(panel, type);
    return story;
  }
};

// The new panel is made first, then the old ones go from the top down, and only then is the new
// one shown.
TEST_F(GuiModuleTest, AFullScreenPanelDisposesTheWholeStackFromTheTop) {
  EXPECT_EQ(Show({Init, Line, Loading, Bigmap}),
            "Bigmap.init Loading.close Loading.dispose Line.close Line.dispose "
            "Init.close Init.dispose Bigmap.show ");
  EXPECT_THAT(Gui().PanelStack(), ElementsAre(Bigmap));
  // Null means really disposed; a panel that is only parked would still be found.
  EXPECT_EQ(Gui().GetExistedPanel(Init), nullptr);
}

TEST_F(GuiModuleTest, APanelHearsOfItsShowBeforeItIsOnTheStack) {
  Show({Bigmap});
  // Nothing was on the stack yet, which the manager reports as Invalid.
  EXPECT_EQ(topAtLastShow, Invalid);
  Show({Line});
  EXPECT_EQ(topAtLastShow, Bigmap);
  EXPECT_THAT(Gui().PanelStack(), ElementsAre(Bigmap, Line));
}

// The pop-up is closed and disposed, while the map below only gets a hide and keeps its place.
// When the HUD is already on the stack, showing it again removes what lies above it and tells it
// to reappear instead of showing it anew.
TEST_F(GuiModuleTest, TheHudDisposesThePopUpsAndCoversTheMap) {
  EXPECT_EQ(Show({Bigmap, Loading, KivoInteract}),
            "KivoInteract.init Loading.close Loading.dispose Bigmap.hide KivoInteract.show ");
  EXPECT_THAT(Gui().PanelStack(), ElementsAre(Bigmap, KivoInteract));
  EXPECT_EQ(Show({Line, KivoInteract}), "Line.close Line.dispose KivoInteract.reappear ");
}

TEST_F(GuiModuleTest, APanelThatIsOnTheStackIsNotShownAgain) {
  EXPECT_EQ(Show({Bigmap, Line, Loading}), "Loading.init Line.hide Loading.show ");
  // Already on top, so no panel is told anything, yet ShowPanel still answers the panel.
  EXPECT_EQ(Show({Loading}), "");
  EXPECT_EQ(Gui().ShowPanel(Loading), Gui().GetExistedPanel(Loading));

  // Line lay in the middle and is lifted to the top. Loading, now covered, gets no hide.
  EXPECT_EQ(Show({Line}), "Line.reappear ");
  EXPECT_THAT(Gui().PanelStack(), ElementsAre(Bigmap, Loading, Line));
  EXPECT_TRUE(Gui().GetExistedPanel(Loading)->GetNode().ComesBefore(
      Gui().GetExistedPanel(Line)->GetNode()));

  // The bottom, shown again, is left as it is and answers nothing.
  story.clear();
  EXPECT_EQ(Gui().ShowPanel(Bigmap), nullptr);
  // Line goes first because the lift above had put it on top of Loading.
  EXPECT_EQ(story, "Line.close Line.dispose Loading.close Loading.dispose ");
  EXPECT_EQ(Gui().CurShowPanelID(), Bigmap);
}

// The tubes give their own parts orders below those of the other pop-ups.
TEST_F(GuiModuleTest, ThePopUpOnTopOfTheStackIsOnTopOnTheScreen) {
  Show({KivoInteract, PuzzleSelect, Tube});
  StepFrames();
  // The same screen point serves both checks, so the two panels must overlap at the tubes' back
  // button.
  const Vec2 back = Gui().UICamera().WorldToScreenPoint(
      RectOf(Gui().GetExistedPanel(Tube)->GetNode().At("btn_back")).WorldBounds().Centre());
  // Answers which of the two pop-ups owns the node that a touch would hit, or Invalid when the
  // touch hits neither.
  const auto panelAt = [](Vec2 point) {
    const Node* const hit = EventSystem::Raycast(point);
    for (const UIPanelID panel : {PuzzleSelect, Tube}) {
      if (hit && hit->IsWithin(Gui().GetExistedPanel(panel)->GetNode())) return panel;
    }
    return Invalid;
  };
  EXPECT_EQ(panelAt(back), Tube);

  Show({PuzzleSelect});
  StepFrames();
  EXPECT_EQ(panelAt(back), PuzzleSelect);
}

// A pop-up that opens another as soon as it is shown.
class Opener final : public Panel<StarPuzzle> {
  void OnShow(const PanelArgs& args) override {
    UIBase::OnShow(args);
    // Runs while this panel's own show is still under way, before it is on the stack, so Line gets
    // there first and ends up beneath it.
    Gui().ShowPanel(Line);
  }
};

TEST_F(GuiModuleTest, APanelWhoseShowOpensAnotherIsOnTopOfTheStackAndOfTheScreen) {
  GUIModule::AddPanel<Opener>();
  Show({KivoInteract, StarPuzzle});
  EXPECT_THAT(Gui().PanelStack(), ElementsAre(KivoInteract, Line, StarPuzzle));
  EXPECT_EQ(Gui().CurShowPanelID(), StarPuzzle);
  EXPECT_TRUE(Gui().GetExistedPanel(Line)->GetNode().ComesBefore(
      Gui().GetExistedPanel(StarPuzzle)->GetNode()));
}

// A pop-up that opens another as soon as it is lifted to the top.
class Reopener final : public Panel<StarPuzzle> {
  void OnReappear() override { Gui().ShowPanel(Line); }
};

TEST_F(GuiModuleTest, APanelThatALiftedOneOpensIsOnTopOfTheStackAndOfTheScreen) {
  GUIModule::AddPanel<Reopener>();
  // The first StarPuzzle is a plain show and opens nothing. The last one finds it below Tube and
  // lifts it, and its OnReappear then puts Line above it.
  Show({KivoInteract, StarPuzzle, Tube, StarPuzzle});
  EXPECT_THAT(Gui().PanelStack(), ElementsAre(KivoInteract, Tube, StarPuzzle, Line));
  EXPECT_TRUE(Gui()
                  .GetExistedPanel(StarPuzzle)
                  ->GetNode()
                  .ComesBefore(Gui().GetExistedPanel(Line)->GetNode()));
}

TEST_F(GuiModuleTest, AClosedPanelIsParkedForReuseUntilItIsDisposed) {
  Show({Bigmap, Line});
  // Closing the bottom panel takes those above it along. Line is disposed even though the close
  // type is Default, while the map itself is only closed.
  EXPECT_EQ(Close(Bigmap, EUIpanelCloseType::Default), "Line.close Line.dispose Bigmap.close ");
  EXPECT_EQ(Gui().CurStackBotID(), Invalid);
  const Handle<UIBase> map = Gui().GetExistedPanel(Bigmap);
  // A parked panel keeps its node, shrunk to nothing, and gets its scale back when it is shown.
  EXPECT_EQ(map->GetNode().LocalScale(), Vec2(0));

  // No init: the parked panel is used again.
  EXPECT_EQ(Show({Bigmap}), "Bigmap.show ");
  EXPECT_EQ(map->GetNode().LocalScale(), Vec2(1));
  EXPECT_EQ(map->RTransform().AnchoredPosition(), Vec2(0));

  Close(Bigmap, EUIpanelCloseType::Default);
  // It was closed already, so only the dispose is left to report; a second request finds nothing
  // to do.
  EXPECT_EQ(Close(Bigmap, EUIpanelCloseType::Dispose), "Bigmap.dispose ");
  EXPECT_EQ(Close(Bigmap, EUIpanelCloseType::Dispose), "");
  // The handle is checked only after frames have passed, and is empty once the panel is gone.
  StepFrames();
  EXPECT_FALSE(map);
  EXPECT_EQ(Show({Bigmap}), "Bigmap.init Bigmap.show ");
}

// Ids that give no panel answer null and leave the stack empty. A pop-up shown with nothing
// beneath it is still cleared away by the HUD, which then forms the bottom itself.
TEST_F(GuiModuleTest, OddRequestsLeaveASoundStack) {
  EXPECT_EQ(Gui().ShowPanel(CarPuzzle), nullptr);
  EXPECT_EQ(Gui().ShowPanel(Invalid), nullptr);
  EXPECT_THAT(Gui().PanelStack(), IsEmpty());
  Show({Loading, KivoInteract});
  EXPECT_THAT(Gui().PanelStack(), ElementsAre(KivoInteract));
}

}  // namespace
}  // namespace kivo
