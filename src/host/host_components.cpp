/*
 * Ties each host component class to the string by which a template asks for it. A component
 * without an entry here has no name that a template could use.
 */
#include "host/host_components.h"

#include "engine/resources/template.h"
#include "host/game_core.h"
#include "host/more_apps/my_more_app.h"
#include "host/more_apps/recommend_app.h"
#include "host/native/get_new_version.h"
#include "host/start/game_start_anim.h"
#include "host/start/start_amt_event_state.h"
#include "host/start/start_ani.h"
#include "host/util/frame_helper.h"
#include "host/util/wait_handle.h"

namespace kivo {

void RegisterHostComponents() {
  // The strings are what templates refer to, so changing one means changing those templates too.
  RegisterComponent<StartAni>("startAni");
  RegisterComponent<GameStartAnim>("gameStartAnim");
  RegisterComponent<StartAmtEventState>("startAmtEventState");
  RegisterComponent<GameCore>("gameCore");
  RegisterComponent<FrameHelper>("frameHelper");
  RegisterComponent<WaitHandle>("waitHandle");
  RegisterComponent<GetNewVersion>("getNewVersion");
  RegisterComponent<MyMoreApp>("myMoreApp");
  RegisterComponent<recommendApp>("recommendApp");
}

}  // namespace kivo
