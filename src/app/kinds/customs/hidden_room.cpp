/*
 * Enters the fountain, monkey and giraffe behaviours of the hidden room under their ECustomType
 * values, one line each; the room has no holder list beside this one.
 */
#include "app/kinds/kinds.h"
#include "scene_behaviours/cathedral_and_rooms/hidden_room/fountain.h"
#include "scene_behaviours/cathedral_and_rooms/hidden_room/giraffe.h"
#include "scene_behaviours/cathedral_and_rooms/hidden_room/monkeys.h"

namespace kivo {

void AddHiddenRoomCustoms(KindRegistry& kinds) {
  kinds.Add<ECustomType::Fountain, HiddenroomFountain_CB>();
  kinds.Add<ECustomType::HiddenRoomMonkey, HiddenRoomMonkey_CB>();
  kinds.Add<ECustomType::HiddenRoomGiraffe, HiddenroomGiraffe_CB>();
}

}  // namespace kivo
