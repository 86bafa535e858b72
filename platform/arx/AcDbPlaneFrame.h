// The plane of a planar entity (polylines, hatches, arcs): its unit normal, the frame of
// the arbitrary-axis rule on that normal (x = normal.perpVector(), y = normal × x) and
// its elevation along the normal. 2D points of the entity are (u, v) in that frame.
//
// A transform of such an entity keeps shapes only when it is a similarity (equal scale
// on every axis, no shear); then PlanarTransform maps its 2D points into the plane of
// the transformed normal, scales its lengths by scale and, for a mirroring transform
// (negative determinant), reverses the sense of its arcs.
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

struct AcDbPlaneFrame {
  // The frame of the normal (made unit here) at the elevation.
  AcDbPlaneFrame(const AcGeVector3d& normal, double elevation);

  AcGePoint3d toWorld(const AcGePoint2d& p) const { return AcGePoint3d::kOrigin + x * p.x + y * p.y + z * elevation; }
  AcGePoint3d toWorld(double u, double v) const { return toWorld(AcGePoint2d(u, v)); }
  // The point's (u, v) in the plane (its distance from the plane is dropped).
  AcGePoint2d toPlane(const AcGePoint3d& p) const;

  AcGeVector3d x, y, z;
  double elevation;
};

class AcDbPlanarTransform {
 public:
  // False when the matrix is not a similarity or maps the normal to nothing.
  bool set(const AcGeVector3d& normal, double elevation, const AcGeMatrix3d& xform);

  // A 2D point of the old plane in the new one.
  AcGePoint2d apply(const AcGePoint2d& p) const { return to_.toPlane(xform_ * from_.toWorld(p)); }
  // The bulge of an arc segment after the transform.
  double bulge(double b) const { return mirrored_ ? -b : b; }

  const AcGeVector3d& normal() const { return to_.z; }
  double elevation() const { return to_.elevation; }
  double scale() const { return scale_; }
  bool mirrored() const { return mirrored_; }

 private:
  AcDbPlaneFrame from_{AcGeVector3d::kZAxis, 0.0};
  AcDbPlaneFrame to_{AcGeVector3d::kZAxis, 0.0};
  AcGeMatrix3d xform_;
  double scale_ = 1.0;
  bool mirrored_ = false;
};

// Whether the matrix's linear part is a similarity (columns of one length, at right
// angles); its scale then in scale.
bool acdbIsSimilarity(const AcGeMatrix3d& xform, double& scale);
