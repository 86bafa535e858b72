/*
 * Builds an angled roof hood from a stub and a cut body, and hands its two heights to the shared
 * roof terminal code as named fields.
 */
#include "products/terminal/VCircAngledRoofTop.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VCircAngledRoofTop, "VCircAngledRoofTop", "VTerminal")

VCircAngledRoofTop::VCircAngledRoofTop() = default;

VCircAngledRoofTop::VCircAngledRoofTop(double diameter1, double diameter2, double height1, double height2,
                                       CircJointType jointType)
    : MvCircRoofTerminal(diameter1, diameter2, jointType), height1(height1), height2(height2) {
  // Placed only now because Top() returns height2, which has no value while the base constructor
  // runs.
  VCircAngledRoofTop::UpdateJointStructure();
}

MvCircRoofTerminal::HeightList VCircAngledRoofTop::Heights() {
  return {MvCircField::Real("height1", height1), MvCircField::Real("height2", height2)};
}

void VCircAngledRoofTop::GetGraphicalChain(MvGraphicalChain& chain) {
  // The stub goes first, as each link continues from the end of the one before.
  chain.AddPipeLink(diameter2.GetWidth(), height2);
  chain.AddAngledPipeLink(diameter1.GetWidth(), height1);
}
