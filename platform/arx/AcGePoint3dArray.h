// The host's array of points.
#pragma once

#include "acge/AcGePoint3d.h"
#include "arx/AcArray.h"

using AcGePoint3dArray = AcArray<AcGePoint3d>;
