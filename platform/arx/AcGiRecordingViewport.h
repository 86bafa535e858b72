// A parallel view of the drawing for the recording drawings and PLOT: looking from the
// direction toward the target. The eye x axis is world Z x direction (world X when the
// direction is vertical), so the plan view (0, 0, 1) has world axes as eye axes.
#pragma once

#include "arx/AcGiViewport.h"

class AcGiRecordingViewport : public AcGiViewport {
 public:
  // A zero direction stands for the plan view.
  explicit AcGiRecordingViewport(const AcGeVector3d& viewDirection = AcGeVector3d::kZAxis,
                                 const AcGePoint3d& target = AcGePoint3d::kOrigin, double pixelsPerUnit = 1.0);

  const AcGeVector3d& viewDirection() const { return direction_; }

  void getModelToEyeTransform(AcGeMatrix3d& matrix) const override { matrix = worldToEye_; }
  void getEyeToModelTransform(AcGeMatrix3d& matrix) const override { matrix = eyeToWorld_; }
  void getWorldToEyeTransform(AcGeMatrix3d& matrix) const override { matrix = worldToEye_; }
  void getEyeToWorldTransform(AcGeMatrix3d& matrix) const override { matrix = eyeToWorld_; }
  bool isPerspective() const override { return false; }
  void getCameraLocation(AcGePoint3d& location) const override { location = target_ + direction_; }
  void getCameraTarget(AcGePoint3d& target) const override { target = target_; }
  void getCameraUpVector(AcGeVector3d& upVector) const override;
  void getNumPixelsInUnitSquare(const AcGePoint3d& givenWorldPoint, AcGePoint2d& pixelArea,
                                bool includePerspective = true) const override;
  double pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  AcGeVector3d direction_;
  AcGePoint3d target_;
  double pixelsPerUnit_;
  AcGeMatrix3d eyeToWorld_;
  AcGeMatrix3d worldToEye_;
};
