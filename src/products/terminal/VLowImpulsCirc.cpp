/*
 * Describes a cylinder with an off-centre spigot by a field list and a unit table, and draws it as
 * two stacked pipe links. The spigot's offset from the body's axis appears in both Table() and the
 * chain and has to match, or the joint leaves the spigot.
 */
#include "products/terminal/VLowImpulsCirc.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VLowImpulsCirc, "VLowImpulsCirc", "VTerminal")

VLowImpulsCirc::VLowImpulsCirc(double diameter1, double diameter2, double distance, double height1, double height2,
                               CircJointType jointType)
    : MvLowImpulsUnit(jointType),
      diameter1(diameter1), diameter2(diameter2), distance(distance), height1(height1), height2(height2) {
  UpdateJointStructure();
}

MvLowImpulsUnit::FieldList VLowImpulsCirc::Fields() {
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter2", diameter2),
          MvCircField::Real("distance", distance), MvCircField::Real("height1", height1),
          MvCircField::Real("height2", height2), MvCircField::Int(circJointType)};
}

MvLowImpulsUnit::UnitTable VLowImpulsCirc::Table() const {
  const double top = height1 + height2;
  // With diameter2 400 and distance 150 the axis lies at x = 200 - 150 = 50.
  return {&diameter1, FacingUp(AcGePoint3d(diameter2.GetWidth() / 2 - distance, 0, top)),
          {AcGePoint3d(0, 0, 0)},
          top, top, kOnFloor};
}

void VLowImpulsCirc::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.AddPipeLink(diameter2.GetWidth(), height2);
  // The first pipe leaves the chain at its top, so only the sideways shift is needed.
  chain.Translate(diameter2.GetWidth() / 2 - distance, 0, 0);
  chain.AddPipeLink(diameter1.GetWidth(), height1);
}
