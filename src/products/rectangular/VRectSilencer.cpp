#include "products/rectangular/VRectSilencer.h"

#include "products/rectangular/RectFlangedEnds.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectSilencer, "VRectSilencer", "VProduct")

VRectSilencer::VRectSilencer() { VRectSilencer::Initialize(); }

void VRectSilencer::Initialize() {
  MakeFlangedEnds(joints);
  setName = MvSeriesRect;
  SetJointTypes();
}

void VRectSilencer::SetJointTypes() { SetDanishEndFlangeTypes(joints); }
