#pragma once

#include "engine/bridge/android_bridge.h"

namespace kivo {

struct PrivacyTexts;

// The desktop's stand-ins for the native plug-ins. Each throws on a method that it does not have.

// Asks in a dialog until it is accepted once; from then on it answers at once.
AndroidRef MakePrivacyPlugin(const PrivacyTexts& texts);

// Has no adverts: the splash ends at once, and an interstitial is always ready and opens and closes
// unseen, so that nothing that waits for one is held back.
AndroidRef MakeAdsPlugin();

// Shows a dialog with one or two buttons, which it numbers from 0.
AndroidRef MakeAlertPlugin();

}  // namespace kivo
