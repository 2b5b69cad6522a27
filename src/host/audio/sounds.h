#pragma once

#include <array>

namespace kivo {

// The sounds that more than one place plays: ids of the kivoAudio table. A sound that belongs to
// one behaviour is named beside that behaviour.
inline constexpr int kTitleMusic = 11001;
inline constexpr int kEatSound = 11002;
inline constexpr std::array kTouchSounds = {11003, 11004, 11005, 11006};
inline constexpr int kChangeClothesSound = 11007;
inline constexpr int kDaytimeChangeSound = 11008;
inline constexpr int kUiClickSound = 11009;
inline constexpr int kBagOpenSound = 11010;
inline constexpr int kBagCloseSound = 11011;
inline constexpr int kFlyToBagSound = 11012;
inline constexpr int kBagItemUsedSound = 11013;
inline constexpr int kRevealSound = 11014;
inline constexpr std::array BalloonBlowupAudios = {11015, 11016, 11017};
inline constexpr int kDustbinSound = 11016;
inline constexpr int kFillSound = 11018;
inline constexpr int kIntroMaskSound = 11019;
inline constexpr int kIntroMagicSound = 11020;
inline constexpr int kUiCloseSound = 11024;
inline constexpr int kJuiceSound = 11029;

}  // namespace kivo
