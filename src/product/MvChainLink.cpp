/*
 * Computes where the next link of a chain attaches, and builds bodies for the two links defined by
 * absolute points. For links with a local frame, a connection is first laid out there as a point
 * with X and Y axes, whose cross product gives the outward direction, and is then carried into the
 * chain's frame by the placement. Side indexes are tried first, and the rest fall through to the
 * two axial ends.
 */
#include "product/MvChainLink.h"

#include "product/MvBodyTransform.h"
#include "modeler/Line3d.h"

namespace {

MvSituation Local(double x, double y, double z, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis) {
  return MvSituation(AcGePoint3d(x, y, z), xAxis, yAxis);
}

const AcGeVector3d kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// The side face on the flat side of the half pipe and the bulge: at the start, facing −Y.
bool FlatSide(int index, MvSituation& local) {
  if (index != 3) return false;
  local = Local(0, 0, 0, kX, kZ);
  return true;
}

// The middles of a box's side faces, each facing outwards.
bool BoxSide(int index, double length, double height, double width, MvSituation& local) {
  // With length 10 and height 4, index 2 gives the point (0, -2, 5), and X × Z makes it face −Y.
  // Opposite faces negate Z to turn the normal round.
  switch (index) {
    case 2: local = Local(0, -height / 2, length / 2, kX, kZ); return true;
    case 3: local = Local(0, height / 2, length / 2, kX, -kZ); return true;
    case 4: local = Local(-width / 2, 0, length / 2, kY, -kZ); return true;
    case 5: local = Local(width / 2, 0, length / 2, kY, kZ); return true;
    default: return false;
  }
}

}  // namespace

bool MvChainLink::MakeBody(AModeler::Body&, int) const { return false; }

// The argument is a copy, so the caller's situation stays as it was.
MvSituation MvChainLink::Placed(MvSituation local) const {
  local.TransformBy(placement.GetMatrix());
  return local;
}

MvSituation MvChainLink::AxialEnd(int index, double length) const {
  switch (index) {
    case 0: return Placed(Local(0, 0, length, kX, kY));
    // X × −Y is −Z, so the start faces away from the link's run.
    case 1: return Placed(Local(0, 0, 0, kX, -kY));
    default: return Placed(MvSituation());
  }
}

MvSituation MvHalfPipeLink::GetEndSituation(int index) const {
  MvSituation local;
  return FlatSide(index, local) ? Placed(local) : AxialEnd(index, length);
}

MvSituation MvBulgeLink::GetEndSituation(int index) const {
  MvSituation local;
  return FlatSide(index, local) ? Placed(local) : AxialEnd(index, length);
}

MvSituation MvQuarterPipeLink::GetEndSituation(int index) const {
  // Both sides are taken at the start, z = 0, unlike the box's mid-length faces: radius 8 gives
  // (-4, 0, 0) here and (0, 4, 0) for index 5.
  if (index == 2) return Placed(Local(-radius / 2, 0, 0, kX, kZ));
  if (index == 5) return Placed(Local(0, radius / 2, 0, kY, kZ));
  return AxialEnd(index, length);
}

MvSituation MvBoxLink::GetEndSituation(int index) const {
  MvSituation local;
  return BoxSide(index, length, height, width, local) ? Placed(local) : AxialEnd(index, length);
}

MvSituation MvAngledBoxLink::GetEndSituation(int index) const {
  MvSituation local;
  return BoxSide(index, length, height, width, local) ? Placed(local) : AxialEnd(index, length);
}

bool MvConeLink::MakeBody(AModeler::Body& target, int facetCount) const {
  // The placement is not applied, as the end points are already in the chain's frame. Diameters
  // are halved because the modeler takes radii.
  target = AModeler::Body::cone(AModeler::Line3d(MvToModeler(start), MvToModeler(end)), startDiameter / 2,
                                endDiameter / 2, facetCount);
  return true;
}

bool MvCylinderLink::MakeBody(AModeler::Body& target, int facetCount) const {
  target = AModeler::Body::cylinder(AModeler::Line3d(MvToModeler(start), MvToModeler(end)), diameter / 2,
                                    facetCount);
  return true;
}
