/*
 * Checks and stores changes to the view and derives its transformations from direction, target and
 * size on each call, so no stored matrix can go stale; the view centre plays no part in them.
 */
#include "arx/AcDbCurrentView.h"

Acad::ErrorStatus AcDbCurrentView::setViewDirection(const AcGeVector3d& direction) {
  if (direction.isZeroLength()) return Acad::eInvalidInput;
  if (!direction.normal().isEqualTo(direction_.normal())) zoomed_ = false;
  direction_ = direction;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurrentView::setViewSize(double size) {
  // Written as a negation so that NaN is turned away too.
  if (!(size > 0.0)) return Acad::eInvalidInput;
  size_ = size;
  zoomed_ = true;
  return Acad::eOk;
}

AcGiRecordingViewport AcDbCurrentView::viewport() const {
  return AcGiRecordingViewport(direction_, target_, pixelsPerUnit());
}

AcGeMatrix3d AcDbCurrentView::worldToDisplay() const {
  AcGeMatrix3d matrix;
  viewport().getWorldToEyeTransform(matrix);
  return matrix;
}

AcGeMatrix3d AcDbCurrentView::displayToWorld() const {
  AcGeMatrix3d matrix;
  viewport().getEyeToWorldTransform(matrix);
  return matrix;
}
