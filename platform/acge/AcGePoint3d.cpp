/*
 * Moves and projects points, leaving the arithmetic to the matrix, vector and plane classes.
 */
#include "acge/AcGePoint3d.h"

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePlane.h"

const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) {
  *this = m * *this;
  return *this;
}

// Turns the offset from wrtPoint and adds it back, so wrtPoint itself stays fixed.
AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis,
                                   const AcGePoint3d& wrtPoint) {
  *this = wrtPoint + (*this - wrtPoint).rotateBy(angle, axis);
  return *this;
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const {
  return plane.closestPointTo(*this);
}
