#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class Animator;

// The round window of coloured glass. Tapped in the right order, its panes move it off the key
// card. Every run starts with the window closed.
class CathedralTopColorWindow_CB final : public KivoCustomDecoratorBase {
 public:
  enum class EColorWinType { Invalid, Close, Openning, Opened };

  // The names of the panes, in the order that opens it.
  static constexpr std::string_view MATCH_RESULT = "tzcna";
  static constexpr const char* IDLE_ANIM_NAME = "idle";
  static constexpr const char* MOVE_ANIM_NAME = "move";

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  struct WindowBtnItem {
    static constexpr const char* CLICK_ANIM_NAME = "click";
    // How much of that animation must have played before the next tap counts.
    static constexpr float CLICK_VALID_THRESHOULD = 0.5f;

    Handle<Collider2D> colWindow;
    Handle<Animator> amtWindow;
    std::string MATCH_LETTER;
  };

  void OnSceneLoadedHandle();
  void OnInitColorWindowHandle(int state);
  void OnClickHandle(KivoGesture& gesture);
  Routine Press(WindowBtnItem pane);
  Routine Open();

  EColorWinType winState = EColorWinType::Invalid;
  std::vector<WindowBtnItem> Windows;
  Handle<Animator> amtRoot;
  Handle<Collider2D> colKeycard;
  std::string sbInput;
  RoutineHandle pressing_;
};

}  // namespace kivo
