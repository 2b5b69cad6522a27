#pragma once

#include "host/save/save_data.h"

namespace kivo {

class IKivoUnit;

// The unit as a record of the layout save. Its scene id is 0 while it is in no scene.
KivoUnitSaveData CreateSaveDataFromUnit(const IKivoUnit& unit);

}  // namespace kivo
