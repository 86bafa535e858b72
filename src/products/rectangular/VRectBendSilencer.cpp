#include "products/rectangular/VRectBendSilencer.h"

#include <array>

#include "products/rectangular/MvRectField.h"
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

void VRectBendSilencer::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, std::array{MvRectField::Section("a", "b", dimension), MvRectField::Real("l1", l1),
                                     MvRectField::Real("l2", l2), MvRectField::Real("ba", ba),
                                     MvRectField::Real("bt", bt)});
}

void VRectBendSilencer::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), l1, l2, ba, bt};
}
