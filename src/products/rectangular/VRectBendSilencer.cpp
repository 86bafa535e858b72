#include "products/rectangular/VRectBendSilencer.h"

#include "products/rectangular/RectFlangedEnds.h"

MV_DEFINE_CLASS(VRectBendSilencer, "VRectBendSilencer", "VProduct")

VRectBendSilencer::VRectBendSilencer() { VRectBendSilencer::Initialize(); }

void VRectBendSilencer::Initialize() {
  MakeFlangedEnds(joints);
  SetJointTypes();
  setName = "Rect";
}

void VRectBendSilencer::SetJointTypes() { SetDanishEndFlangeTypes(joints); }
