#include "products/rectangular/VRectOffsetSilencer.h"

#include "products/rectangular/RectFlangedEnds.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectOffsetSilencer, "VRectOffsetSilencer", "VRectSilencer")

VRectOffsetSilencer::VRectOffsetSilencer() { VRectOffsetSilencer::Initialize(); }

void VRectOffsetSilencer::Initialize() {
  // The straight silencer's two joints are deleted and replaced.
  MakeFlangedEnds(joints);
  setName = MvSeriesRect;
}
