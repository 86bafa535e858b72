#include "modeler/Transf3d.h"

#include <cmath>

#include "modeler/ErrorCode.h"

namespace AModeler {

Transf3d Transf3d::translation(const Vector3d& v) {
  Transf3d t;
  t.m[0][3] = v.x;
  t.m[1][3] = v.y;
  t.m[2][3] = v.z;
  return t;
}

Transf3d Transf3d::rotation(double angle, const Line3d& axis) {
  const Vector3d u = axis.direction.normalize();
  double c = std::cos(angle), s = std::sin(angle);
  // A half turn comes out exact. sin(pi) is 1.2e-16, not 0: a piece turned half round
  // would leave a face it shares with an unturned piece by rounding only, and a Boolean
  // of the two then cuts slivers thinner than rounding along it. (Quarter turns stay as
  // the sines give them: made exact, they lay the faceted cylinders of a tap section's
  // two taps on each other where their union is not a 2-manifold.)
  if (std::abs(s) < 1e-15) {
    s = 0;
    c = c > 0 ? 1 : -1;
  }
  const double k = 1 - c;
  Transf3d r;
  r.m[0][0] = c + u.x * u.x * k;
  r.m[0][1] = u.x * u.y * k - u.z * s;
  r.m[0][2] = u.x * u.z * k + u.y * s;
  r.m[1][0] = u.y * u.x * k + u.z * s;
  r.m[1][1] = c + u.y * u.y * k;
  r.m[1][2] = u.y * u.z * k - u.x * s;
  r.m[2][0] = u.z * u.x * k - u.y * s;
  r.m[2][1] = u.z * u.y * k + u.x * s;
  r.m[2][2] = c + u.z * u.z * k;
  const Vector3d p = axis.point.asVector();
  return translation(p) * r * translation(-p);
}

Transf3d Transf3d::scaling(double f, const Point3d& c) {
  Transf3d t;
  for (int i = 0; i < 3; ++i) t.m[i][i] = f;
  const Vector3d p = c.asVector();
  return translation(p) * t * translation(-p);
}

Transf3d Transf3d::mirror(const Point3d& p, const Vector3d& normal) {
  const Vector3d n = normal.normalize();
  const double a[3] = {n.x, n.y, n.z};
  Transf3d t;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t.m[i][j] = (i == j ? 1.0 : 0.0) - 2 * a[i] * a[j];
  const Vector3d o = p.asVector();
  return translation(o) * t * translation(-o);
}

Transf3d Transf3d::coordinateSystem(const Point3d& o, const Vector3d& x, const Vector3d& y,
                                    const Vector3d& z) {
  Transf3d t;
  const Vector3d cols[4] = {x, y, z, o.asVector()};
  for (int j = 0; j < 4; ++j) {
    t.m[0][j] = cols[j].x;
    t.m[1][j] = cols[j].y;
    t.m[2][j] = cols[j].z;
  }
  return t;
}

Transf3d Transf3d::view(const Point3d& eye, const Point3d& target, const Vector3d& up) {
  const Vector3d z = (eye - target).normalize();
  if (z.isZero(0)) throw eInvalidInput;
  Vector3d x = up.cross(z).normalize();
  if (x.isZero(1e-12)) x = z.ringStart();
  const Vector3d y = z.cross(x);
  // The rows of the inverse of an orthonormal frame are its axes.
  Transf3d t;
  const Vector3d rows[3] = {x, y, z};
  for (int i = 0; i < 3; ++i) {
    t.m[i][0] = rows[i].x;
    t.m[i][1] = rows[i].y;
    t.m[i][2] = rows[i].z;
    t.m[i][3] = -rows[i].dot(target.asVector());
  }
  return t;
}

Point3d Transf3d::operator*(const Point3d& p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3d Transf3d::operator*(const Vector3d& v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Transf3d Transf3d::operator*(const Transf3d& t) const {
  Transf3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += m[i][k] * t.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

double Transf3d::determinant() const {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

Transf3d Transf3d::inverse() const {
  const double det = determinant();
  if (std::fabs(det) < 1e-300) throw eInvalidInput;
  Transf3d r;
  r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
  r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
  r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
  r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
  r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
  r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
  r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
  r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
  r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
  for (int i = 0; i < 3; ++i)
    r.m[i][3] = -(r.m[i][0] * m[0][3] + r.m[i][1] * m[1][3] + r.m[i][2] * m[2][3]);
  return r;
}

}  // namespace AModeler
