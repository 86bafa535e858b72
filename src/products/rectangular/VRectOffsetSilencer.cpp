/*
 * Stores, publishes and names a silencer whose body width is separate from that of its
 * connections. One field table serves the parameter exchange, writing and reading, so all three
 * agree on names and order. The joints are placed once the sizes are known, after construction
 * with values and after reading.
 */
#include "products/rectangular/VRectOffsetSilencer.h"

#include "products/rectangular/RectFlangedEnds.h"
#include "products/rectangular/RectSilencerName.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectOffsetSilencer, "VRectOffsetSilencer", "VRectSilencer")

VRectOffsetSilencer::VRectOffsetSilencer() { VRectOffsetSilencer::Initialize(); }

VRectOffsetSilencer::VRectOffsetSilencer(double b, double a, double d, double l, double ba, double bt, double extra1,
                                         double extra2) {
  // Initialize has to run before the joints are placed, because it swaps in the two flanged ends
  // that are then positioned.
  VRectOffsetSilencer::Initialize();
  dimension.Set(b, d);
  bodyWidth = a;
  length = l;
  this->ba = ba;
  this->bt = bt;
  extraValue1 = extra1;
  extraValue2 = extra2;
  VRectOffsetSilencer::UpdateJointStructure();
}

void VRectOffsetSilencer::Initialize() {
  // The straight silencer's two joints are deleted and replaced.
  MakeFlangedEnds(joints);
  setName = MvSeriesRect;
}

std::array<MvRectField, 7> VRectOffsetSilencer::Fields() {
  // The array order is the record's order, so moving an entry would make existing records read
  // into the wrong members.
  return {MvRectField::Section("d", "b", dimension), MvRectField::Real("l", length),
          MvRectField::Real("a", bodyWidth),         MvRectField::Real("ba", ba),
          MvRectField::Real("bt", bt),               MvRectField::Real(nullptr, extraValue1),
          MvRectField::Real(nullptr, extraValue2)};
}

void VRectOffsetSilencer::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, Fields());
}

void VRectOffsetSilencer::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectOffsetSilencer::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  UpdateJointStructure();
}

void VRectOffsetSilencer::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), length, bodyWidth, ba, bt};
}

std::string VRectOffsetSilencer::GetDimensionName() {
  if (!productSizeName.empty()) return productSizeName;
  const std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  MvRectName name(model);
  // The connection width goes into the text, not the body width: with a 600 and d 400 the first
  // number is 400.
  name.Number(dimension.GetWidth()).Number(dimension.GetHeight()).Number(length);
  return FinishSilencerName(*this, name, "20 ", CodeText(dimension.GetWidth(), true));
}

double VRectOffsetSilencer::Area(double t) { return RectWallsArea(bodyWidth, dimension.GetHeight(), length, t); }
