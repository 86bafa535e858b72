#include "products/rectangular/VRectOffsetSilencer.h"

#include <array>

#include "products/rectangular/MvRectField.h"
#include "products/rectangular/RectFlangedEnds.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectOffsetSilencer, "VRectOffsetSilencer", "VRectSilencer")

VRectOffsetSilencer::VRectOffsetSilencer() { VRectOffsetSilencer::Initialize(); }

void VRectOffsetSilencer::Initialize() {
  // The straight silencer's two joints are deleted and replaced.
  MakeFlangedEnds(joints);
  setName = MvSeriesRect;
}

void VRectOffsetSilencer::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, std::array{MvRectField::Section("d", "b", dimension), MvRectField::Real("l", length),
                                     MvRectField::Real("a", bodyWidth)});
}
