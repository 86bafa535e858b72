#include "products/rectangular/VRectSilencer.h"

#include <array>

#include "products/rectangular/MvRectField.h"
#include "products/rectangular/MvRectJoints.h"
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

void VRectSilencer::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, std::array{MvRectField::Section("a", "b", dimension), MvRectField::Real("l", length)});
}

void VRectSilencer::UpdateJointStructure() { PlaceRectInLineEnds(joints, dimension, length); }
