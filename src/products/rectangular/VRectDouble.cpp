/*
 * Models a straight-walled piece whose outlet faces away from the inlet but sits to one side of
 * it, both ends sharing one section. One field list serves the record and the named parameters,
 * and the joints are derived from the section, length and offset. Reading a record places the
 * joints itself; after defaults or a direct change of a size, UpdateJointStructure has to run.
 */
#include "products/rectangular/VRectDouble.h"

#include <algorithm>

#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectDouble, "VRectDouble", "VRectSideProduct")

namespace {

// A missing offset in "PT" (mm).
constexpr double kDoublePortugueseOffset = 50.0;

}  // namespace

VRectDouble::VRectDouble() { VRectDouble::Initialize(); }

void VRectDouble::Initialize() {
  ResetJoints<VRectFlanged, VRectFlanged>(joints);
  dimension.Set(0.0, 0.0);
  offset = length = 0.0;
  setName = MvSeriesRect;
}

// The order here is the order of the record, for writing and reading alike, so a change makes
// existing records read wrongly.
std::array<MvRectField, 3> VRectDouble::Fields() {
  return {MvRectField::Section("b", "a", dimension), MvRectField::Real("l", length), MvRectField::Real("m", offset)};
}

void VRectDouble::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, Fields());
}

void VRectDouble::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectDouble::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  UpdateJointStructure();
}

void VRectDouble::SetDefaultData() {
  VRectSideProduct::SetDefaultData();
  if (MvRegUnits::GetCountryName() == "PT" && offset <= 0) offset = kDoublePortugueseOffset;
  // The offset is settled first because the length is taken from it: a width of 300 gives offset
  // 150 and length 600, while "PT" gives 50 and 200. Values above 0 are kept.
  if (offset <= 0) offset = dimension.GetWidth() / 2;
  if (length <= 0) length = 4 * offset;
}

void VRectDouble::UpdateJointStructure() {
  const AcGeVector3d across(1, 0, 0);
  // With l = 600 and m = 150 the inlet lies at (0, -300, 0) and the outlet at (-150, 300, 0).
  PlaceRectJoint(joints, 0, dimension, MvSituation(AcGePoint3d(0, -length / 2, 0), AcGeVector3d(0, -1, 0), across));
  PlaceRectJoint(joints, 1, dimension,
                 MvSituation(AcGePoint3d(-offset, length / 2, 0), AcGeVector3d(0, 1, 0), across));
}

void VRectDouble::GetParams(std::vector<double>& params) {
  params = {dimension.GetWidth(), dimension.GetHeight(), length, offset};
}

bool VRectDouble::GeometryOK() {
  return dimension.GetHeight() > 0 && dimension.GetWidth() > 0 && length > 0 && offset > 0;
}

std::string VRectDouble::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  MvRectName name(model);
  // The offset comes before the length here, the reverse of GetParams.
  name.Number(dimension.GetWidth()).Number(dimension.GetHeight()).Number(offset).Number(length);
  return name.Text();
}

bool VRectDouble::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "a", "b");
  AddJointSize(map, 1, "a", "b");
  return true;
}

double VRectDouble::MaxSideLength() { return std::max(dimension.GetWidth(), dimension.GetHeight()); }
