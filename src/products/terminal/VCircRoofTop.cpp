/*
 * Hands its three heights to the roof terminal base and stacks stub, body and cap into the drawn
 * hood.
 */
#include "products/terminal/VCircRoofTop.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VCircRoofTop, "VCircRoofTop", "VTerminal")

VCircRoofTop::VCircRoofTop() = default;

VCircRoofTop::VCircRoofTop(double diameter1, double diameter2, double height1, double height2, double height3,
                           CircJointType jointType)
    : MvCircRoofTerminal(diameter1, diameter2, jointType), height1(height1), height2(height2), height3(height3) {
  VCircRoofTop::UpdateJointStructure();
}

MvCircRoofTerminal::HeightList VCircRoofTop::Heights() {
  return {MvCircField::Real("height1", height1), MvCircField::Real("height2", height2),
          MvCircField::Real("height3", height3)};
}

void VCircRoofTop::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.AddPipeLink(diameter2.GetWidth(), height2);
  chain.AddPipeLink(diameter1.GetWidth(), height1);
  // height3 counts from the origin, so the two links below are taken off: heights 300, 100 and 500
  // leave a cap of 100.
  chain.AddConicPipeLink(diameter1.GetWidth(), diameter2.GetWidth(), height3 - height1 - height2);
}
