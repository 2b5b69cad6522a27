#pragma once

#include <functional>
#include <string_view>

namespace kivo {

// The events of the bus. The line above a name gives its payload, "(A, B)" standing for
// DKValue<A, B>; a name without such a line has none. Sender and listener must agree on the type
// exactly. An event whose payload starts with a KivoIndex is meant for that unit alone.
enum class EGameEvent {
  UPDATE_UI_EXP_INFO = 4,
  // int: 1 day, 0 night
  UPDATE_DAYTIME_STATE = 7,
  // (never raised)
  REMOVE_DROPER_CATCHER_DATA = 11,
  // (KivoIndex dragger, bool)
  UPDATE_DARGGER_COLLIDER_STATE = 15,
  // (KivoIndex dragger, bool valid)
  UPDATE_DRAGGER_VALID_STATE = 16,
  // int scene id
  CHANGE_KIVOSCENE = 19,
  // KivoIndex of the unit whose drag starts
  START_MOVE_DRAGGER = 20,
  // KivoIndex of the dragged unit
  DRAGGER_MOVING = 21,
  // (KivoIndex dragged unit, Ray through its drop point)
  DRAGGER_MOVE_END = 22,
  // (KivoIndex unit, std::vector<RaycastHit2D>)
  PASS_RAYCAST_RES_PLACE_OR_DROP_CHECK = 23,
  // (KivoIndex unit, Handle<KivoHolderDecorator>, Handle<KivoHolderDecorator>, int, Vec3)
  ROLE_RELATED_PLACER_SET_AS_ROLE_FOOT = 24,
  // (KivoIndex placer, KivoIndex its holder)
  START_MOVE_PLACER_FROM_HOLDER = 25,
  // (KivoIndex dropper, KivoIndex its catcher)
  MOVE_DROPPER_FROM_DROPPERCATCHER = 26,
  // (KivoIndex character, bool, float)
  TRIGGER_ROLE_UNIT_TO_HANGUP = 27,
  // (KivoIndex character, bool, Vec2)
  TRIGGER_ROLE_UNIT_TO_HANGUP_AT_POS = 28,
  // (Handle<KivoRoleView>, bool, float)
  CHANGE_ROLEVIEW_TO_HANGUP = 29,
  // (Handle<KivoRoleView>, bool, Vec2)
  CHANGE_ROLEVIEW_TO_HANGUP_AT_POS = 30,
  // KivoIndex of the character
  INFORM_ROLEUNIT_QUIT_HANGUP_STATE = 31,
  // Handle<KivoRoleView>
  CHANGE_ROLEVIEW_TO_EXIT_HANGUP_STATE = 32,
  // (KivoIndex dragger, KivoGesture)
  INFORM_DRAGGER_TO_EXECUTE_DRAGSTART_HANDLE = 34,
  // (KivoIndex dragger, KivoGesture)
  INFORM_DRAGGER_TO_EXECUTE_DRAGGING_HANDLE = 35,
  // (KivoIndex dragger, KivoGesture)
  INFORM_DRAGGER_TO_EXECUTE_DRAGEND_HANDLE = 36,
  // int id of the scene just loaded
  ON_SCENE_LOAD_FINISH = 40,
  // (int current scene id, int target scene id)
  ON_SCENE_START_TO_HIDE = 43,
  FORCE_TO_HIDE_ROLE_PANEL = 44,
  // bool
  UPDATE_MAIN_PANEL_STATE = 51,
  // bool
  UPDATE_CURRENT_KIVOSCENE_STATE = 52,
  // bool
  UPDATE_KIVOROOT_STATE = 53,
  // (KivoIndex placer, KivoIndex holder)
  RECORD_ROLLBACK_HOLDER_DATA = 54,
  // KivoIndex of the unit to roll back
  ROLLBACK_TARGET_UNIT = 55,
  // (KivoIndex eaten unit, Handle<IBody> that eats)
  TRIGGER_UNIT_BEEN_EATEN = 56,
  // (Handle<IBody>, KivoIndex food)
  START_EAT = 57,
  // (Handle<IBody>, KivoIndex drink)
  START_DRINK = 58,
  // Handle<IBody>
  START_GROWING_GRASS = 59,
  // KivoIndex of the unit that found no holder
  UNIT_PLACE_INVALID_TRY_TO_DROP = 60,
  // (KivoIndex character, KivoIndex placer, EBodyColliderType, bool)
  SET_PLACER_ON_ROLE = 63,
  // (KivoIndex dragger, int finger)
  FORCE_TO_BEGIN_DRAG_TARGET_DRAGGER = 64,
  // (KivoIndex dragger, Vec2 screen position, int finger)
  FORCE_TO_DRAGGING_TARGET_DRAGGER = 65,
  // (KivoIndex dragger, int finger)
  FORCE_TO_END_DRAG_TARGET_DRAGGER = 66,
  // (KivoIndex unit, bool held)
  SET_UNIT_HANDHELD_STATE = 67,
  // KivoIndex of the approaching unit
  INFORM_ROLE_TO_CHECK_HANDHELD_APPROACHING = 68,
  // (Handle<IKivoScene>, bool)
  UPDATE_ROLE_MOVE_WITH_INERTIA_STATE = 69,
  // (KivoIndex character, bool)
  UPDATE_SPECIFIC_ROLE_INERTIA_STATE = 70,
  // (KivoIndex unit, bool lit)
  UPDATE_SCENE_LIGHT_INTENSITY = 71,
  UPDATE_DAYTIME_LIGHT_INTENSITY = 72,
  // (Handle<IKivoUnit>, bool, bool)
  INIT_LIGHT_STATE = 73,
  // Handle<IKivoView>
  CHANGE_VIEW_UNDER_SPRITE_MASK = 77,
  // Handle<IKivoView>
  RESET_VIEW_NORMAL_MASK_STATE = 78,
  // bool
  UPDATE_ROLEPANEL_SWITCHBTN_STATE = 79,
  // bool: voice events are obeyed
  GAME_AUDIO_EVENT_CHECK_STATE = 80,
  // int voice id
  GAME_COMMON_AUDIO_EVENT = 81,
  // (int voice id, AudioFinishHandle)
  GAME_COMMON_AUDIO_EVENT_WITH_FINISHHANDLE = 82,
  // Handle<AbsKivoScene> to reset
  RESET_CURRENT_SCENE_STATE = 83,
  // KivoIndex of the character
  RETURN_ROLE_BACK_TO_ROLE_PANEL = 89,
  // bool
  UPDATE_TASK_VALID_STATE = 90,
  // ScreenOrientation
  CHANGE_SCREEN_ORIENTATION = 97,
  // (KivoIndex placer, KivoIndex holder)
  PLACER_SET_ON_HOLDER_SUCCESS = 98,
  KIVOSCENE_MOVE_UP = 100,
  KIVOSCENE_MOVE_DOWN = 101,
  RESET_KIVOSCENE_STATE = 102,
  // KivoIndex of the dragger
  STOP_DEFAULT_DRAGGER_SCALE_EFFECT = 103,
  // KivoIndex of the character
  TRY_SET_ROLE_AS_SEATED_STATE = 104,
  // KivoIndex of the character
  TRY_SET_ROLE_STAND_FROM_SEATED_STATE = 105,
  // (KivoIndex character, KivoIndex headwear)
  ROLE_PUTON_HEADWEAR = 106,
  // (KivoIndex character, KivoIndex headwear)
  ROLE_TAKEOFF_HEADWEAR = 107,
  // bool
  ROLE_PANEL_AUTO_HIDE_STATE = 108,
  SHOW_INTERSTITIAL_AD = 111,
  CLOSE_INTERSTITIAL_AD = 112,
  REFRESH_NOOPERATION_AD_TIMER = 113,
  NO_OPERATION_COUNTDOWN = 117,
  // KivoIndex of the food
  FOOD_BEEN_GRILLED = 118,
  // (KivoIndex, Handle<IKivoUnit>, std::optional<bool>)
  HOLDER_ROLLBACK_INIT_PLACER = 119,
};

// The events of the puzzles and locations. They continue the numbers of EGameEvent.
enum class HVGameEvent {
  RESET_PUZZLE_STAR = 121,
  STAR_PUZZLE_FINISH = 122,
  HIDE_BIGMAP = 123,
  SHOW_BIGMAP = 124,
  // (int puzzle key, std::string value); see MarkPuzzleDone
  UPDATE_PUZZLE_EVENT_DATA = 125,
  // EColorWinType
  UPDATE_SINGLE_WIN_STATE_BY_GLASS_STATE = 126,
  // int
  TRIGGER_LOCKED_TIPS = 127,
  // int or EBagItem: the collected item
  PUZZLE_ITEM_COLLECTED = 128,
  // int or EBagItem: the used item
  PUZZLE_ITEM_USED = 129,
  // (std::vector<RaycastHit2D> at the drop point, int bag item); answered
  PUZZLE_ITEM_TRY_TRIGGER_UNIT = 130,
  // Handle<Node>
  INIT_CATHEDRAL_FRONTTABLE_POS = 131,
  // bool
  CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE = 132,
  // bool
  CATHEDRAL_DOOR_STATE = 133,
  // int
  CHANGE_JUICEBOTTLE_FRUIT = 134,
  // int
  TRY_TO_ADD_FRUIT_TO_MIXER = 135,
  // (std::vector<int>, Handle<Collider2D>, int)
  TRY_TO_FULLFILL_WATER_CONTAINER = 136,
  // (std::vector<int>, Handle<Collider2D>)
  TRY_TO_EMPTY_WATER_CONTIANER = 137,
  INIT_PHOTOGRAPH_STATE = 138,
  // (KivoIndex photo, sprite, texture)
  CREATE_NEW_PHOTO = 139,
  TRIGGER_PHOTOGRAPH = 140,
  TRIGGER_UNLOCK_READYROOM_CAR = 141,
  SUSPEND_KIVOSCENE = 142,
  RESUME_KIVOSCENE = 143,
  // (KivoIndex gift, KivoIndex the unit inside)
  GENERATE_GIFT_SAVE_ORIGIN_UNIT = 144,
  // KivoIndex of the gift
  CHANGE_GIFT_OUTFIT = 145,
  // KivoIndex of the gift
  DEFAULT_GIFT_RESET_STATE = 146,
  WhAC_A_MOLE_GAME_FINISHED = 147,
  READYROOM_PUZZLE_TRIGGER_ONE = 148,
  // Handle<Collider2D>
  TRY_TO_WATERING_SOIL = 149,
  // (KivoIndex petal, int its unit id, Handle<Collider2D> under it); answered
  HOTEL_WATERPOOL_PETAL = 150,
  PRESS_HOTEL_WALLPAINT_BUTTON = 151,
  // (std::string, Handle<RectTransform>)
  CHANGE_RING_ADDON = 152,
  // bool
  UPDATE_BEARPRINT_STATE = 153,
  UPDATE_MAKEUPROOM_LIGHT_STATE = 154,
  // (KivoIndex ring, sprite, Vec2, sprite, Vec2)
  UPDATE_RING_FACADE = 155,
  // (sprite, Vec2, sprite, Vec2)
  GENERATE_CUSTOM_RING = 156,
  // (Handle<Collider2D>, int)
  REGIST_COFFEE_CUP_COLLIDER = 157,
  // bool
  SEASHORE_PLATFORM_UPDATE_SOUND = 158,
  PLATFORM_GRID_RES_RIGHT = 160,
  FOUND_SEASHORE_GRID_TIPS = 161,
  // KivoIndex of the balloon
  CHARGE_BALLOON = 162,
  // bool
  UPDATE_CATHEDRAL_CAGE_STATE = 163,
  HIDDENROOM_MONKEY_STATE_UPDATE = 164,
  // bool
  HIDDENROOM_FOUNTAIN_STATE_UPDATE = 165,
  BAG_PUZZLE_PANEL_OPERATED = 166,
  // Handle<Collider2D> that the touch hit first
  TRIGGER_CLICKABLE_BALLOON = 167,
  // Vec2, or none
  LINE_FINISH = 168,
  LAWN_SPIRIT_UNLOCKED = 169,
  BEAR_STATUE_MOVEUP_FINISHED = 170,
};

// An event of either enumeration.
struct EventId {
  constexpr EventId(EGameEvent event) : value(static_cast<int>(event)) {}
  constexpr EventId(HVGameEvent event) : value(static_cast<int>(event)) {}
  // An event that goes by a text, whose hash is its number.
  explicit EventId(std::string_view text)
      : value(static_cast<int>(std::hash<std::string_view>()(text))), name(text) {}

  bool operator==(const EventId& other) const { return value == other.value; }

  int value;
  std::string_view name;
};

}  // namespace kivo
