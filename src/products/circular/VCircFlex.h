// A flexible circular duct. Its shape is a curve through four control points, held in
// product coordinates; the drawing's grips move them.
#pragma once

#include "arx/AcGePoint3dArray.h"
#include "product/VProduct.h"

class VCircFlex : public VProduct {
  MV_DECLARE_CLASS(VCircFlex)

  static constexpr int kControlPointCount = 4;

  VCircFlex() = default;

  // The four control points into points, in product coordinates when local, else in
  // the drawing's, under the product's placement.
  void GetControlPoints(AcGePoint3dArray& points, bool local) const;
  // Takes the first four points, given as GetControlPoints gives them; fewer change
  // nothing.
  void SetControlPoints(const AcGePoint3dArray& points, bool local);

 private:
  AcGePoint3d controlPoints[kControlPointCount];
};
