#pragma once

#include <string_view>

// The nodes of a character's or a dummy's template; see content/characters/_body.svg.

namespace kivo {

// Under the view's root.
inline constexpr std::string_view NODE_BODYROOT_NAME = "bodyRoot";
inline constexpr std::string_view NODE_COLLIDER_NAME = "collider";
inline constexpr std::string_view NODE_STORED_NAME = "storedRoot";

// Under the body root.
inline constexpr std::string_view NODE_HEAD_NAME = "head";
inline constexpr std::string_view NODE_MAINBODY_NAME = "body";

// Under the head.
inline constexpr std::string_view NODE_DBHEAD_NAME = "db_head";
inline constexpr std::string_view NODE_MOUSE_NAME = "mouse";
inline constexpr std::string_view NODE_GRASS_NAME = "grass";

// Under NODE_MAINBODY_NAME: the parts, and the colliders of the arms.
inline constexpr std::string_view BODY_PART_BODY = "body";
inline constexpr std::string_view BODY_PART_LEFT_ARM = "l_arm";
inline constexpr std::string_view BODY_PART_RIGHT_ARM = "r_arm";
inline constexpr std::string_view BODY_PART_LEFT_LEG = "l_leg";
inline constexpr std::string_view BODY_PART_RIGHT_LEG = "r_leg";
inline constexpr std::string_view LARM_NODE_NAME = "larm_collider";
inline constexpr std::string_view RARM_NODE_NAME = "rarm_collider";

// A part's bare sprite, and under that its clothes and its hand. A head has the clothes directly.
inline constexpr std::string_view NODE_SPUNIT_NAME = "unit";
inline constexpr std::string_view NODE_CLOTHES_NAME = "clothes";
inline constexpr std::string_view NODE_HAND_NAME = "hand";

}  // namespace kivo
