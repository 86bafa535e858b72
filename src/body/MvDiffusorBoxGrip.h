// The rotation grip of the rectangular diffuser box with circular connection
// (VRectDiffusorCircBox): where it is, and the box's rotation set from where it is
// dragged. The entity's grip code adds it and calls the move when it is dragged.
#pragma once

#include "acge/AcGePoint3d.h"

class MvProduct;

// True and, in the product's local frame, the grip: half of the product's "width3"
// along local Y (10 when that half is not positive), turned about Z by the box's
// rotation. False for any other product (and for null), the point untouched.
bool GetDiffusorBoxRotationGrip(MvProduct* product, AcGePoint3d& point);
// For a VRectDiffusorCircBox: the point, given in the drawing, is carried into the
// product's local frame and projected onto its XY plane, and stays so; the rotation
// becomes the angle from local +Y to it about +Z, in [0, 2π). Any other product: nothing.
void MoveDiffusorBoxRotationGrip(MvProduct* product, AcGePoint3d& point);
