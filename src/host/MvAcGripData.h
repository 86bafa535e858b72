// The grip data the module's entities hand to the host.
#pragma once

#include "arx/AcDbGripData.h"

// A new grip-data record with no point, no application data and no callbacks; the
// caller owns it until it hands it to the host in a grip array.
AcDbGripData* InitGripData();
