/*
 * Sends SDL events to an offscreen window and checks which touches reach the game and where. Each
 * event is pushed and one frame is then stepped; listeners added in the constructor note every
 * touch as text, and the tests compare these notes in order.
 */
#include "platform/window/game_window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/input/gestures.h"
#include "engine/scene/frame_loop.h"

namespace kivo {
namespace {

using testing::ElementsAre;

// A window that starts at 4:3 and is then made wider, so that it has a bar of 100 on each side.
class GameWindowTest : public testing::Test {
 protected:
  GameWindowTest() {
    // The driver must be chosen before the window opens. Override priority keeps an environment
    // variable from choosing another one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    window.emplace(glm::ivec2(400, 300), false);
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 600, 300);
    Note(Gestures::Instance().TouchStart, "down");
    Note(Gestures::Instance().TouchUp, "up");
  }

  void Note(Gestures::Event& event, const char* what) {
    event.Add(Bind(&owner, [this, what](const Gesture& gesture) {
      touches.push_back(fmt::format("{} {} {:.0f},{:.0f}", what, gesture.fingerIndex,
                                    gesture.position.x, gesture.position.y));
    }));
  }

  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    FrameLoop::Step(window->BeginFrame());
  }
  void Mouse(Uint32 type, int x, int y, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
    Send({.button = {.type = type, .which = device, .button = button, .x = x, .y = y}});
  }
  void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    Send({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}});
  }

  Object owner;
  std::optional<GameWindow> window;
  std::vector<std::string> touches;
};

TEST_F(GameWindowTest, TheMouseTouchesTheScreenButNotTheBars) {
  EXPECT_EQ(Screen::Size(), Vec2(1920, 1440));
  Mouse(SDL_MOUSEBUTTONDOWN, 50, 150);
  Mouse(SDL_MOUSEBUTTONUP, 50, 150);
  Mouse(SDL_MOUSEBUTTONDOWN, 300, 150, 0, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONDOWN, 200, 75);
  Mouse(SDL_MOUSEBUTTONUP, 590, 75);
  // Less the left bar, x 200 gives 100 × 4.8 = 480, and y counts from the bottom: (300 - 75) × 4.8
  // = 1080. The release at 590 lies in the right bar and is held to the edge, 1920.
  EXPECT_THAT(touches, ElementsAre("down 0 480,1080", "up 0 1920,1080"));
}

TEST_F(GameWindowTest, ATallWindowShowsA4By3ScreenBetweenBarsAboveAndBelow) {
  // A width of 300 allows a 4:3 picture 225 high, so each bar takes 187.5 and the scale is 6.4.
  window.emplace(glm::ivec2(300, 600), false);
  EXPECT_EQ(Screen::Size(), Vec2(1920, 1440));
  Mouse(SDL_MOUSEBUTTONDOWN, 150, 100);
  Mouse(SDL_MOUSEBUTTONUP, 150, 100);
  Mouse(SDL_MOUSEBUTTONDOWN, 150, 300);
  Mouse(SDL_MOUSEBUTTONUP, 75, 580);
  EXPECT_THAT(touches, ElementsAre("down 0 960,720", "up 0 480,0"));
}

TEST_F(GameWindowTest, EachFingerCountsOnceAndEndsWithTheFocus) {
  Finger(SDL_FINGERDOWN, 41, 0.5f, 0.25f);
  // SDL can report one touch twice, as a finger and as a mouse. These device ids mark such echoes,
  // which must add no touch.
  Mouse(SDL_MOUSEBUTTONDOWN, 300, 75, SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f, SDL_MOUSE_TOUCHID);
  Finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f);
  Finger(SDL_FINGERUP, 41, 0.5f, 0.25f);
  // Finger 42 is still down, so losing the focus must end it where it last was.
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_THAT(touches,
              ElementsAre("down 0 960,1080", "down 1 1680,720", "up 0 960,1080", "up 1 1680,720"));
}

}  // namespace
}  // namespace kivo
