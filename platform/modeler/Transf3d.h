// An affine transformation of the modeler's space: a 4×4 matrix, row-major, acting on
// column vectors, translation in the last column (the same layout as the host's matrices).
#pragma once

#include "modeler/Line3d.h"
#include "modeler/Point3d.h"

namespace AModeler {

class Transf3d {
 public:
  double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  Transf3d() = default;  // identity

  static Transf3d translation(const Vector3d& v);
  // Rotation by `angle` radians, right-handed about the directed line.
  static Transf3d rotation(double angle, const Line3d& axis);
  static Transf3d scaling(double factor, const Point3d& centre = Point3d::kOrigin);
  // Mirror in the plane through `p` with normal `n`.
  static Transf3d mirror(const Point3d& p, const Vector3d& n);
  // The matrix that takes the unit axes to x, y, z (not normalised) and the origin to o.
  static Transf3d coordinateSystem(const Point3d& o, const Vector3d& x, const Vector3d& y,
                                   const Vector3d& z);

  // World to view for a parallel view: the target goes to the origin, the direction
  // from the target to the eye to +Z (the viewer's side), `up` to +Y as far as it is
  // perpendicular to that direction.
  static Transf3d view(const Point3d& eye, const Point3d& target, const Vector3d& up);

  Point3d operator*(const Point3d& p) const;
  Vector3d operator*(const Vector3d& v) const;  // no translation
  Transf3d operator*(const Transf3d& t) const;  // this after t
  double determinant() const;                  // of the linear 3×3 part
  Transf3d inverse() const;                    // throws eInvalidInput when singular
};

}  // namespace AModeler
