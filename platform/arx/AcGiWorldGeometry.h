// The geometry of a world drawing: view-independent graphics.
#pragma once

#include "arx/AcGiGeometry.h"

class AcGiWorldGeometry : public AcGiGeometry {
  ACRX_DECLARE_MEMBERS(AcGiWorldGeometry)
};
