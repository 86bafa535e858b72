// A polyline handed to the geometry as one object: its points, the normal of its plane
// and the first selection marker of its segments. It refers to the caller's arrays and
// owns nothing; they must outlive it.
#pragma once

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcAdesk.h"

class AcGiPolyline {
 public:
  AcGiPolyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList, const AcGeVector3d* pNormal = nullptr,
               Adesk::IntPtr lBaseSubEntMarker = -1)
      : points_(nbPoints), vertexList_(pVertexList), normal_(pNormal), baseSubEntMarker_(lBaseSubEntMarker) {}

  Adesk::UInt32 points() const { return points_; }
  const AcGePoint3d* vertexList() const { return vertexList_; }
  const AcGeVector3d* normal() const { return normal_; }
  Adesk::IntPtr baseSubEntMarker() const { return baseSubEntMarker_; }

 private:
  Adesk::UInt32 points_;
  const AcGePoint3d* vertexList_;
  const AcGeVector3d* normal_;
  Adesk::IntPtr baseSubEntMarker_;
};
