// The view a viewport drawing is made for. Eye coordinates have their origin at the
// camera target, x to the right, y up and z toward the viewer.
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

class AcGiViewport {
 public:
  virtual ~AcGiViewport() = default;
  virtual void getModelToEyeTransform(AcGeMatrix3d& matrix) const = 0;
  virtual void getEyeToModelTransform(AcGeMatrix3d& matrix) const = 0;
  virtual void getWorldToEyeTransform(AcGeMatrix3d& matrix) const = 0;
  virtual void getEyeToWorldTransform(AcGeMatrix3d& matrix) const = 0;
  virtual bool isPerspective() const = 0;
  virtual void getCameraLocation(AcGePoint3d& location) const = 0;
  virtual void getCameraTarget(AcGePoint3d& target) const = 0;
  virtual void getCameraUpVector(AcGeVector3d& upVector) const = 0;
  // Pixels per drawing unit in x and y at a world point.
  virtual void getNumPixelsInUnitSquare(const AcGePoint3d& givenWorldPoint, AcGePoint2d& pixelArea,
                                        bool includePerspective = true) const = 0;
};
