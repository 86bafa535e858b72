/*
 * Turns the circular cross's branches onto the flat sides, with lengths to match.
 */
#include "products/flatoval/VFlatOvalFlatCircX.h"

MV_DEFINE_CLASS(VFlatOvalFlatCircX, "VFlatOvalFlatCircX", "VFlatOvalCircX")

VFlatOvalFlatCircX::VFlatOvalFlatCircX(double width1, double height1, double diameter3, double diameter4,
                                       double length1, double length2, double length3, double length4)
    : VFlatOvalCircX(width1, height1, diameter3, diameter4, length1, length2, length3, length4) {
  // The joints are placed again here because BranchesOnFlatSides answers true only once the
  // parent's constructor has finished.
  UpdateJointStructure();
}

// Only length1 and length2 are replaced; length3 and length4 stay as the parent's rules left them.
void VFlatOvalFlatCircX::SetDefaultData() {
  VFlatOvalCircX::SetDefaultData();
  SetFlatSideLengths();
}
