// The current view of a drawing: a parallel view looking from viewDirection toward the
// target, showing viewSize drawing units from the bottom to the top of the host's fixed
// screen of kScreenWidth x kScreenHeight pixels, centred on the view centre.
//
// Display coordinates (DCS) are the eye coordinates of AcGiRecordingViewport for the
// view: origin at the target, z toward the viewer, x the world Z x view direction (world
// X when the direction is vertical). The view centre is a point of the DCS xy plane.
//
// A new drawing shows the plan view at one pixel per drawing unit: target at the origin,
// centre (500, 375) and size 750, so the screen covers (0, 0) to (1000, 750). The view is
// editor state: it is not saved with the drawing.
//
// Until a zoom sets its centre or size, the view shows what the drawing draws (a plot
// fits it to the picture); a new view direction goes back to that, as VPOINT's zoom to
// the extents does on the real host.
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcGiRecordingViewport.h"
#include "arx/Acad.h"

class AcDbCurrentView {
 public:
  static constexpr double kScreenWidth = 1000.0;
  static constexpr double kScreenHeight = 750.0;

  // The direction from the target toward the viewer in world coordinates, as it was set
  // (not normalised: VIEWDIR gives it back as typed).
  const AcGeVector3d& viewDirection() const { return direction_; }
  const AcGePoint3d& target() const { return target_; }
  const AcGePoint2d& center() const { return center_; }
  double viewSize() const { return size_; }

  // eInvalidInput for a zero direction or a size that is not positive; the view is left
  // as it was then.
  Acad::ErrorStatus setViewDirection(const AcGeVector3d& direction);
  void setTarget(const AcGePoint3d& target) { target_ = target; }
  void setCenter(const AcGePoint2d& center) {
    center_ = center;
    zoomed_ = true;
  }
  Acad::ErrorStatus setViewSize(double size);
  // Whether a zoom set the window the view shows since the direction last changed.
  bool isZoomed() const { return zoomed_; }

  // The view for the recording drawings (REGEN, PLOT) and the pixel size of a unit.
  AcGiRecordingViewport viewport() const;
  double pixelsPerUnit() const { return kScreenHeight / size_; }
  // World to display coordinates and back.
  AcGeMatrix3d worldToDisplay() const;
  AcGeMatrix3d displayToWorld() const;

 private:
  AcGeVector3d direction_ = AcGeVector3d::kZAxis;
  AcGePoint3d target_ = AcGePoint3d::kOrigin;
  AcGePoint2d center_{kScreenWidth / 2, kScreenHeight / 2};
  double size_ = kScreenHeight;
  bool zoomed_ = false;
};
