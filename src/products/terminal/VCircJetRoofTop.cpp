/*
 * Adds a single height to the roof terminal base and draws the hood as two mirrored cones.
 */
#include "products/terminal/VCircJetRoofTop.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VCircJetRoofTop, "VCircJetRoofTop", "VTerminal")

VCircJetRoofTop::VCircJetRoofTop() = default;

VCircJetRoofTop::VCircJetRoofTop(double diameter1, double diameter2, double height, CircJointType jointType)
    : MvCircRoofTerminal(diameter1, diameter2, jointType), height(height) {
  VCircJetRoofTop::UpdateJointStructure();
}

MvCircRoofTerminal::HeightList VCircJetRoofTop::Heights() { return {MvCircField::Real("height", height)}; }

void VCircJetRoofTop::GetGraphicalChain(MvGraphicalChain& chain) {
  // For diameter2 200, diameter1 300 and height 600, this cone widens from 200 to 300 over 300,
  // and the next narrows back.
  chain.AddConicPipeLink(diameter2.GetWidth(), diameter1.GetWidth(), height / 2);
  chain.AddConicPipeLink(diameter1.GetWidth(), diameter2.GetWidth(), height / 2);
}
