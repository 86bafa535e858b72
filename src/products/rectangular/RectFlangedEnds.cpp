#include "products/rectangular/RectFlangedEnds.h"

#include "joint/MvJointPList.h"
#include "product/VRectFlanged.h"
#include "products/rectangular/MvRectJoints.h"
#include "settings/MvRegUnits.h"

void MakeFlangedEnds(MvJointPList& joints) { ResetJoints<VRectFlanged, VRectFlanged>(joints); }

void SetDanishEndFlangeTypes(MvJointPList& joints) {
  if (MvRegUnits::GetCountryName() != "DK") return;
  // Prototypes run this before the registry is linked: the cast still holds for a joint
  // of exactly the flanged class, which is all a new product has.
  for (unsigned int index : {0u, 1u}) {
    if (auto* flanged = VRectFlanged::Cast(joints[index])) flanged->SetFlangeType(0);
  }
}
