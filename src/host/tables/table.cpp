/*
 * Builds a table's resource path from the configured folder and its name.
 */
#include "host/tables/table.h"

#include "host/game_config.h"

namespace kivo {

std::string AnyTable::Path() const {
  return std::string(GameConfig::BINDATA_FOLDER_NAME) + "/" + std::string(name_);
}

}  // namespace kivo
