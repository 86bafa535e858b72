/*
 * Places the joints again, because EasyWay() still answers false while the base constructor runs.
 */
#include "products/flatoval/VFlatOvalSEasyBend.h"

MV_DEFINE_CLASS(VFlatOvalSEasyBend, "VFlatOvalSEasyBend", "VFlatOvalSBend")

VFlatOvalSEasyBend::VFlatOvalSEasyBend(double height, double width, double length, double offset)
    : VFlatOvalSBend(height, width, length, offset) {
  UpdateJointStructure();
}
