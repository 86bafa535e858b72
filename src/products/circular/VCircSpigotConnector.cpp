/*
 * Supplies the shared joining piece with male joints and adjusts the diameter it reports.
 */
#include "products/circular/VCircSpigotConnector.h"

#include "catalogue/MvProportions.h"
#include "joint/VCircMale.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircSpigotConnector, "VCircSpigotConnector", "VProduct")

VCircSpigotConnector::VCircSpigotConnector() : MvCircJoiningPiece(NewCircJoint<VCircMale>, "diameter1") {}

VCircSpigotConnector::VCircSpigotConnector(double diameter, double length) : MvCircJoiningPiece(NewCircJoint<VCircMale>, "diameter1", diameter, length) {}

void VCircSpigotConnector::GetParams(std::vector<double>& params) {
  const double addition = pProportions != nullptr ? pProportions->Values().spigotAddition : 0.0;
  // The addition goes into the reported list only; the stored diameter is unchanged, so repeated
  // calls do not accumulate it.
  params = {diameter.GetWidth() + addition, length};
}
