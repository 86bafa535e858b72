// A placement frame: an origin and two axis directions (the z axis is x cross y and is
// not stored). A plain value. The axes are meant to be unit vectors at right angles but
// are stored as given; only TransformBy and GetMatrix normalise.
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

class MvSituation {
 public:
  // The identity: origin (0,0,0), x axis (1,0,0), y axis (0,1,0).
  MvSituation() = default;
  MvSituation(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis)
      : origin(origin), xAxis(xAxis), yAxis(yAxis) {}

  void Set(const MvSituation& other) { *this = other; }
  void Set(const AcGePoint3d& newOrigin, const AcGeVector3d& newXAxis,
           const AcGeVector3d& newYAxis);

  // x axis cross y axis, not normalised.
  AcGeVector3d GetZVector() const { return xAxis.crossProduct(yAxis); }
  // Local to world: the origin and the three axes, each normalised (the y axis is not
  // made perpendicular, so skewed axes give a sheared matrix).
  AcGeMatrix3d GetMatrix() const;

  // Equal when the origins are within 10 length units and the x axes within 0.01; from
  // level 1 on the y axes must agree within 0.01 too.
  bool IsEqualTo(const MvSituation& other, int level) const;
  bool operator==(const MvSituation& other) const { return IsEqualTo(other, 0); }
  bool IsOppositeTo(const MvSituation& other, int level) const;

  // Both axes negated: half a turn about the own z axis.
  MvSituation& SetOpposite();
  void SetOpposite(const MvSituation& other);
  MvSituation Opposite() const;

  // Moves the origin by the matrix and turns the axes, keeping them at unit length.
  void TransformBy(const AcGeMatrix3d& matrix);

  AcGePoint3d origin{0.0, 0.0, 0.0};
  AcGeVector3d xAxis{1.0, 0.0, 0.0};
  AcGeVector3d yAxis{0.0, 1.0, 0.0};
};
