// A U-shaped telescopic wall duct: both connections on the near face, the second at the
// top.
#pragma once

#include "products/circular/VTelescopeWallDuct.h"

class VTelescopeWallDuctU : public VTelescopeWallDuct {
  MV_DECLARE_CLASS(VTelescopeWallDuctU)

  VTelescopeWallDuctU() = default;

 protected:
  void PlaceSecondJoint(const AcGeVector3d& e) override;
};
