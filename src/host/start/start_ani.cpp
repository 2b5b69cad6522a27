/*
 * The splash sequence hangs on the dialog's answer, so GameStartAnim must be disabled when the
 * scene loads, or it would not wait for consent.
 */
#include "host/start/start_ani.h"

#include "engine/core/device.h"
#include "engine/scene/node.h"
#include "host/native/privacy_manager.h"
#include "host/start/game_start_anim.h"

namespace kivo {

void StartAni::Awake() {
  PrivacyManager::Instance().Init("privacy_huawei.html", "protocol.html",
                                  Bind(this, &StartAni::OnAnswer));
}

void StartAni::OnAnswer(bool accepted) {
  if (accepted) {
    GetNode().At<GameStartAnim>().SetEnabled(true);
  } else {
    Device::Current().quitRequested = true;
  }
}

}  // namespace kivo
