/*
 * Describes a corner unit by a field list and a unit table, and builds its plan from a half pipe,
 * a box and a turned square prism, with the spigot last. The round end is centred on the origin,
 * so the body reaches half of diameter2 to +x and the rest of width2 to -x.
 */
#include "products/terminal/VLowImpulsCornerCirc.h"

#include <cmath>
#include <numbers>

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VLowImpulsCornerCirc, "VLowImpulsCornerCirc", "VTerminal")

MvLowImpulsUnit::FieldList VLowImpulsCornerCirc::Fields() {
  // The null name keeps spare's place in the record without publishing it.
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter2", diameter2),
          MvCircField::Real("width1", width1), MvCircField::Real("width2", width2), MvCircField::Real("angle", angle),
          MvCircField::Real(nullptr, spare), MvCircField::Real("height1", height1),
          MvCircField::Real("height2", height2), MvCircField::Int(circJointType)};
}

MvLowImpulsUnit::UnitTable VLowImpulsCornerCirc::Table() const {
  const double top = height1 + height2;
  return {&diameter1, FacingUp(AcGePoint3d(0, 0, top)),
          {AcGePoint3d(diameter2.GetWidth() / 2 - width2, 0, 0)},
          top, top, kOnFloor};
}

void VLowImpulsCornerCirc::GetGraphicalChain(MvGraphicalChain& chain) {
  const double r = diameter2.GetWidth() / 2;
  // The round end and the point each take r of width2: diameter2 400 and width2 900 leave 500, and
  // the point falls at 200 - 900 = -700, where the grip is.
  const double middle = width2 - diameter2.GetWidth();
  // The half pipe lies on the -x side of its frame: turned half a turn, on +x.
  chain.SetSituation(MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
  chain.AddHalfPipeLink(r, height2);
  chain.SetSituation(MvSituation());
  chain.Translate(-middle / 2, 0, 0);
  const MvBoxLink* straight = chain.AddBoxLink(height2, diameter2.GetWidth(), middle);
  // Its corners lie r from its axis, so that two of them meet the straight sides.
  const double c = std::cos(std::numbers::pi / 4);
  chain.SetSituation(MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(c, c, 0), AcGeVector3d(-c, c, 0)));
  // This shift runs along the unit's x, not the turned axis, and puts the prism's axis at the far
  // end of the straight part.
  chain.Translate(-middle, 0, 0);
  // A side of r times the root of 2 gives a half diagonal of r. The inner half lies within the
  // rest of the body.
  chain.AddBoxLink(height2, r * std::numbers::sqrt2, r * std::numbers::sqrt2);
  chain.Advance(*straight, kLinkEnd);
  // Undoes the box's offset of half its length, bringing the spigot back over the origin.
  chain.Translate(middle / 2, 0, 0);
  chain.AddPipeLink(diameter1.GetWidth(), height1);
}
