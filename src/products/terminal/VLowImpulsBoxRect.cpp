/*
 * Describes a main box, a side box and a collar by a field list and a unit table, and draws them
 * as three box links. The collar's position is worked out once for the joint and once for the
 * body, and both must agree.
 */
#include "products/terminal/VLowImpulsBoxRect.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VLowImpulsBoxRect, "VLowImpulsBoxRect", "VTerminal")

VLowImpulsBoxRect::VLowImpulsBoxRect() : MvLowImpulsUnit(RectangularConnection{}) {}

// The order of the parameters differs from that of the record, where the lengths come before the
// widths and heights.
VLowImpulsBoxRect::VLowImpulsBoxRect(double major, double minor, double distance, double width1, double width2,
                                     double height1, double height2, double height3, double length1, double length2)
    : MvLowImpulsUnit(RectangularConnection{}),
      connection(major, minor),
      distance(distance),
      length1(length1),
      length2(length2),
      width1(width1),
      width2(width2),
      height1(height1),
      height2(height2),
      height3(height3) {
  UpdateJointStructure();
}

// The same point as the single grip in Table(), there in local coordinates.
AcGePoint3d VLowImpulsBoxRect::GetCenter() { return AcGePoint3d(-length1 / 2, 0, 0).transformBy(GetMatrix()); }

MvLowImpulsUnit::FieldList VLowImpulsBoxRect::Fields() {
  return {MvCircField::Rect("major", "minor", connection), MvCircField::Real("distance", distance),
          MvCircField::Real("length1", length1), MvCircField::Real("length2", length2),
          MvCircField::Real("width1", width1), MvCircField::Real("width2", width2),
          MvCircField::Real("height1", height1), MvCircField::Real("height2", height2),
          MvCircField::Real("height3", height3)};
}

MvLowImpulsUnit::UnitTable VLowImpulsBoxRect::Table() const {
  const double top = height1 + height2;
  const Placements anywhere{PlacementWall, PlacementCeiling | PlacementWall | PlacementFloor};
  // The distance runs to the collar's side, so half its width is taken off as well: length1 1000,
  // distance 100 and width 200 give x = 500 - 100 - 100 = 300.
  return {&connection, FacingUp(AcGePoint3d(length1 / 2 - distance - connection.GetWidth() / 2, 0, top)),
          {AcGePoint3d(-length1 / 2, 0, 0)},
          top, top, anywhere};
}

void VLowImpulsBoxRect::GetGraphicalChain(MvGraphicalChain& chain) {
  const MvBoxLink* main = chain.AddBoxLink(height2, width1, length1);
  // Set outright, since the chain stands on top of the main box by now. With height2 600 and
  // height3 400 the side box starts at z 100 and ends at 500, level about 300.
  chain.SetSituation(MvSituation(AcGePoint3d(-length1 / 2 - length2 / 2, 0, (height2 - height3) / 2),
                                 AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
  chain.AddBoxLink(height3, width2, length2);
  // Goes back to the main box's top; without it the collar would stand on the side box.
  chain.Advance(*main, kLinkEnd);
  chain.Translate(length1 / 2 - (distance + connection.GetWidth() / 2), 0, 0);
  chain.AddBoxLink(height1, connection.GetHeight(), connection.GetWidth());
}
