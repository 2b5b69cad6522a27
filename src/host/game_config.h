/*
 * Gathers shared settings as compile-time constants, so they need no GameConfig object and can
 * size arrays or serve in other constant expressions. The sound entries take their ids from
 * sounds.h, so an id is changed there and not here.
 */
#pragma once

#include "engine/core/math.h"
#include "host/audio/sounds.h"

namespace kivo {

// The constants that all folders share. Lengths are world units, times seconds.
struct GameConfig {
  // The fields are zero-padded and run from year to second, so texts in this form sort by time as
  // plain strings.
  static constexpr const char* DATETIME_FORMAT = "%Y-%m-%d %H:%M:%S";
  // Ends with a slash, so a relative path can be appended directly; the folder name below has
  // none.
  static constexpr const char* ASSETBUNDLE_COMMON_ROOT = "Assets/GameResources/";
  static constexpr const char* BINDATA_FOLDER_NAME = "binconfigdata";

  // The main scene.
  static constexpr const char* UICANVAS_TAG = "UICanvas";
  static constexpr const char* UICAMERA_TAG = "UICamera";
  static constexpr const char* MAINCAMERA_TAG = "MainCamera";
  static constexpr const char* HIDEALL_CANVAS_NAME = "HideAllCav";
  static constexpr const char* NORMAL_CANVAS_NAME = "NormalCav";
  static constexpr const char* POPUP_CANVAS_NAME = "PopupCav";

  // The screen and its panels, in pixels.
  static constexpr float STANDARD_SCREEN_RATE = 1.7777778f;
  // 1920 / 1080 gives the 1.7777778 of STANDARD_SCREEN_RATE, so the two must change together.
  static constexpr Vec2 StandardScreenResolution{1920, 1080};
  // More than five times the standard width of 1920, which puts a panel well off the screen.
  static constexpr Vec2 HideUIPanelPos{10000, 0};
  static constexpr Vec2 ShowUIPanelPos{0, 0};
  static constexpr Vec3 HideUIPanelScale{0, 0, 0};
  static constexpr Vec3 ShowUIPanelScale{1, 1, 1};
  static constexpr int KIVO_ROLE_UI_BASE_ORDER = 1001;

  // Touching, dragging and dropping.
  static constexpr int RAYCAST_MAX_NUMBER = 10;
  static constexpr float DRAG_UNIT_SCALE_RATIO = 1.1f;
  static constexpr float DRAG_UNIT_SCALE_DURATION = 0.1f;
  static constexpr Vec3 COMMON_ITEM_DRAG_OFFSET{0, 1, 0};
  static constexpr float UNIT_HANHELD_SCALE_RATIO = 0.7f;
  static constexpr float HORIZONTAL_MOVE_VELOCITY = 10;
  // At a steady 8 units a second, a fall of 4 units takes half a second.
  static constexpr float VERTIVAL_DROP_VELOCITY = 8;
  static constexpr float VERTIVAL_BOUNCING_RATIO = 0.2f;

  // The locations and the map.
  static constexpr float COMMON_DAYTIME_CHANGE_ANIM_DURATION = 0.8f;
  static constexpr int COMMON_GENERATE_NUMBER = 20;
  static constexpr float COMMON_CURTAINDOOR_OPEN_POS = 10.4f;
  // A move of 10.4 units in this time averages 5.2 units a second.
  static constexpr float COMMON_CURTAINDOOR_ANIM_DURATION = 2;
  static constexpr float MAP_ROLE_MOVE_VELOCITY = 0.1f;
  static constexpr float NPC_MOVE_RATIO = 0.5f;
  static constexpr float GIFT_RATE_DECREASE_NUM_THRESHOULD = 0.75f;
  static constexpr float NO_OPERATION_AD_DURATION = 10;

  // Sounds.
  static constexpr int GAME_START_BGM_ID = kTitleMusic;
  // A copy of the whole array. It has four ids, so an index runs from 0 to 3; size() follows if
  // the list grows.
  static constexpr auto ClickAudioIds = kTouchSounds;
  static constexpr int COMMON_UI_CLICK_AUDIO_ID = kUiClickSound;
  static constexpr int CHANGE_CLOTHES_AUDIO_ID = kChangeClothesSound;
  static constexpr int DAYTIME_CHANGE_AUDIO_ID = kDaytimeChangeSound;
  static constexpr int EAT_AUDIO_ID = kEatSound;
  static constexpr int DUSTBIN_AUDIO_ID = kDustbinSound;
  static constexpr int UI_CLOSE_AUDIO_ID = kUiCloseSound;
};

}  // namespace kivo
