/*
 * Describes a box with a cone on top through two tables: Fields() for the sizes and their filing,
 * Table() for the joint, grips, heights and placements. GetGraphicalChain draws the same shape
 * from the same sizes, so the cone's offset there must stay equal to the joint's offset in
 * Table().
 */
#include "products/terminal/VLowImpulsBoxCirc.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VLowImpulsBoxCirc, "VLowImpulsBoxCirc", "VTerminal")

VLowImpulsBoxCirc::VLowImpulsBoxCirc(double width, double length, double distance, double diameter1, double diameter2,
                                     double height1, double height2, CircJointType jointType)
    : MvLowImpulsUnit(jointType),
      diameter1(diameter1), diameter2(diameter2), width(width), length(length), distance(distance),
      height1(height1), height2(height2) {
  // Waits for the constructor body because the joint's place depends on the sizes stored above.
  UpdateJointStructure();
}

MvLowImpulsUnit::FieldList VLowImpulsBoxCirc::Fields() {
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter2", diameter2),
          MvCircField::Real("width", width), MvCircField::Real("length", length),
          MvCircField::Real("distance", distance), MvCircField::Real("height1", height1),
          MvCircField::Real("height2", height2), MvCircField::Int(circJointType)};
}

MvLowImpulsUnit::UnitTable VLowImpulsBoxCirc::Table() const {
  const double top = height1 + height2;
  // With width 600, distance 100, height1 150 and height2 500 the joint lies at (200, 0, 650).
  return {&diameter1, FacingUp(AcGePoint3d(width / 2 - distance, 0, top)),
          {AcGePoint3d(0, 0, 0), AcGePoint3d(width / 2, 0, 0)},
          top, top, kOnFloorOrCeiling};
}

void VLowImpulsBoxCirc::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.AddBoxLink(height2, length, width);
  chain.Translate(width / 2 - distance, 0, 0);
  chain.AddConicPipeLink(diameter2.GetWidth(), diameter1.GetWidth(), height1);
}
