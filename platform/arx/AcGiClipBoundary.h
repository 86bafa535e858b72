// A clip boundary a drawable pushes before the geometry it clips: a polygon of 2D points
// in the plane through m_ptPoint with normal m_vNormal.
#pragma once

#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcArray.h"

struct AcGiClipBoundary {
  AcGeVector3d m_vNormal = AcGeVector3d::kZAxis;
  AcGePoint3d m_ptPoint;
  AcArray<AcGePoint2d> m_aptPoints;
};
