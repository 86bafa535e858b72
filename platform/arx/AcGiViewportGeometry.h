// The geometry of a viewport drawing: the world calls plus graphics in eye coordinates.
#pragma once

#include "arx/AcGiGeometry.h"

class AcGiViewportGeometry : public AcGiGeometry {
 public:
  virtual bool polylineEye(Adesk::UInt32 nbPoints, const AcGePoint3d* pPoints) const = 0;
  virtual bool polygonEye(Adesk::UInt32 nbPoints, const AcGePoint3d* pPoints) const = 0;
};
