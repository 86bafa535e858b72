/*
 * Builds an eye frame with its origin at the target, and its inverse, once in the constructor; the
 * queries then answer from these stored values.
 */
#include "arx/AcGiRecordingViewport.h"

AcGiRecordingViewport::AcGiRecordingViewport(const AcGeVector3d& viewDirection, const AcGePoint3d& target,
                                             double pixelsPerUnit)
    : direction_(viewDirection.isZeroLength() ? AcGeVector3d::kZAxis : viewDirection.normal()),
      target_(target),
      pixelsPerUnit_(pixelsPerUnit > 0.0 ? pixelsPerUnit : 1.0) {
  AcGeVector3d xAxis = AcGeVector3d::kZAxis.crossProduct(direction_);
  // World Z crossed with a vertical direction is zero and cannot be normalised. For direction
  // (1,0,0) the eye x axis is (0,1,0) and the eye y axis is (0,0,1).
  xAxis = xAxis.isZeroLength() ? AcGeVector3d::kXAxis : xAxis.normal();
  const AcGeVector3d yAxis = direction_.crossProduct(xAxis);
  eyeToWorld_.setCoordSystem(target_, xAxis, yAxis, direction_);
  worldToEye_ = eyeToWorld_.inverse();
}

void AcGiRecordingViewport::getCameraUpVector(AcGeVector3d& upVector) const {
  upVector = eyeToWorld_ * AcGeVector3d::kYAxis;
}

void AcGiRecordingViewport::getNumPixelsInUnitSquare(const AcGePoint3d&, AcGePoint2d& pixelArea, bool) const {
  pixelArea.set(pixelsPerUnit_, pixelsPerUnit_);
}
