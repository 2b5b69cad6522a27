/*
 * Names the sound ids that the cathedral's fixtures pass to PlaySound, so that a sound used by two
 * of them, like kCathedralDoorSound, is defined once.
 */
#pragma once

namespace kivo {

// Declared in content/cathedral/sounds.yaml.
inline constexpr int kCathedralCurtainSound = 20002;
inline constexpr int kWallpaintSlideSound = 20004;
inline constexpr int kCathedralDoorSound = 20007;
inline constexpr int kStatuePlateSound = 20008;
inline constexpr int kWindowPaneSound = 20009;
inline constexpr int kWindowOpenSound = 20010;
inline constexpr int kCathedralDoorUnlockSound = 20011;
inline constexpr int kKeyholeDoorSound = 20012;
inline constexpr int kCageOpenSound = 20013;

}  // namespace kivo
