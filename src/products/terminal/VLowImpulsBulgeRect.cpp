/*
 * Describes a floor unit with a bulged front by a field list and a unit table, and draws box,
 * collar and bulge in one chain. The joint lies straight above the origin, so the collar needs no
 * shift.
 */
#include "products/terminal/VLowImpulsBulgeRect.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VLowImpulsBulgeRect, "VLowImpulsBulgeRect", "VTerminal")

VLowImpulsBulgeRect::VLowImpulsBulgeRect() : MvLowImpulsUnit(RectangularConnection{}) {}

MvLowImpulsUnit::FieldList VLowImpulsBulgeRect::Fields() {
  // "minor" names the connection's height here and "major" its width, the reverse of
  // VLowImpulsBoxRect.
  return {MvCircField::Rect("minor", "major", connection), MvCircField::Real("length", length),
          MvCircField::Real("radius", radius), MvCircField::Real("width1", width1), MvCircField::Real("height", height),
          MvCircField::Real("height1", height1)};
}

MvLowImpulsUnit::UnitTable VLowImpulsBulgeRect::Table() const {
  const double top = height + height1;
  return {&connection, FacingUp(AcGePoint3d(0, 0, top)),
          {AcGePoint3d(0, width1 / 2, 0), AcGePoint3d(0, 0, 0)},
          top, top, kOnFloor};
}

void VLowImpulsBulgeRect::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.AddBoxLink(height, width1, length);
  chain.AddBoxLink(height1, connection.GetHeight(), connection.GetWidth());
  // The chain stands on the collar's top, so the frame is set anew at floor level on the -y face.
  chain.SetSituation(MvSituation(AcGePoint3d(0, -width1 / 2, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
  chain.AddBulgeLink(length, radius, height);
}
