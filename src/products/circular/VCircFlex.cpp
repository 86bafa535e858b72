#include "products/circular/VCircFlex.h"

MV_DEFINE_CLASS(VCircFlex, "VCircFlex", "VProduct")

void VCircFlex::GetControlPoints(AcGePoint3dArray& points, bool local) const {
  const AcGeMatrix3d toWorld = GetMatrix();
  points.setLogicalLength(0);
  for (const AcGePoint3d& point : controlPoints) points.append(local ? point : toWorld * point);
}

void VCircFlex::SetControlPoints(const AcGePoint3dArray& points, bool local) {
  if (points.length() < kControlPointCount) return;
  const AcGeMatrix3d toLocal = GetMatrix().inverse();
  for (int i = 0; i < kControlPointCount; ++i) controlPoints[i] = local ? points[i] : toLocal * points[i];
}
