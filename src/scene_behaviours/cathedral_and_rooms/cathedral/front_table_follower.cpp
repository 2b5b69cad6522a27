/*
 * Holds this unit at a fixed distance from a table node that an event hands over, and shows or
 * hides it on another event.
 */
#include "scene_behaviours/cathedral_and_rooms/cathedral/front_table_follower.h"

namespace kivo {

void CathedralFrontTableSyncPos_CB::SetUp() {
  Listen(HVGameEvent::INIT_CATHEDRAL_FRONTTABLE_POS, [this](Handle<Node> table) {
    targetNode = table;
    // With the table at height 5 and this unit at 3 the offset is 2, and subtracting that later
    // keeps the gap.
    InitOffset = table->Position() - Root().Position();
  });
  EveryFrame([this] {
    if (targetNode) Root().SetPosition(targetNode->Position() - InitOffset);
  });
  Listen(HVGameEvent::CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE,
         [this](bool shown) { Root().SetActive(shown); });
}

}  // namespace kivo
