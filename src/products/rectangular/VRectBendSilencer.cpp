#include "products/rectangular/VRectBendSilencer.h"

#include "products/rectangular/RectFlangedEnds.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectBendSilencer, "VRectBendSilencer", "VProduct")

VRectBendSilencer::VRectBendSilencer() { VRectBendSilencer::Initialize(); }

void VRectBendSilencer::Initialize() {
  MakeFlangedEnds(joints);
  SetJointTypes();
  setName = MvSeriesRect;
}

void VRectBendSilencer::SetJointTypes() { SetDanishEndFlangeTypes(joints); }
