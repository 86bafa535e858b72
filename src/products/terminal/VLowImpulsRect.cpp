/*
 * The unit is described mostly as data: a field list for its stored sizes, a table for its joint
 * and heights, and a chain that stacks the collar on the box.
 */
#include "products/terminal/VLowImpulsRect.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VLowImpulsRect, "VLowImpulsRect", "VTerminal")

VLowImpulsRect::VLowImpulsRect() : MvLowImpulsUnit(RectangularConnection{}) {}

MvLowImpulsUnit::FieldList VLowImpulsRect::Fields() {
  return {MvCircField::Rect("major", "minor", connection), MvCircField::Rect("width", "length", body),
          MvCircField::Real("height1", height1), MvCircField::Real("height2", height2)};
}

MvLowImpulsUnit::UnitTable VLowImpulsRect::Table() const {
  const double top = height1 + height2;
  // With a body of 600 and a connection of 200 along y, the axis lies at 300 - 100 = 200 and the
  // collar ends flush at 300. The Translate in GetGraphicalChain must keep the same offset.
  const AcGePoint3d origin(0, body.GetHeight() / 2 - connection.GetWidth() / 2, top);
  return {&connection, MvSituation(origin, AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0)),
          {AcGePoint3d(0, 0, 0)},
          top, top, kOnFloor};
}

void VLowImpulsRect::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.AddBoxLink(height2, body.GetHeight(), body.GetWidth());
  chain.Translate(0, body.GetHeight() / 2 - connection.GetWidth() / 2, 0);
  chain.AddBoxLink(height1, connection.GetWidth(), connection.GetHeight());
}
