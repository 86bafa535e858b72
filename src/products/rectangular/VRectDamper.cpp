#include "products/rectangular/VRectDamper.h"

#include "products/rectangular/RectFlangedEnds.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectDamper, "VRectDamper", "VFlowControler")

VRectDamper::VRectDamper() { VRectDamper::Initialize(); }

void VRectDamper::Initialize() {
  MakeFlangedEnds(joints);
  setName = MvSeriesRect;
}
