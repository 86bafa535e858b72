/*
 * Implements a flat-oval Y whose three ends share one section, with one length to the inlet and
 * one to both outlets. The section and the two lengths form a single field list that drives the
 * named exchange, reading and writing alike, so the three cannot drift apart. SetDefaultData
 * derives both lengths from the width, and UpdateJoints turns section and lengths into joint
 * positions. Changed measures therefore reach the joints only when these are placed again.
 */
#include "products/flatoval/VFlatOvalY.h"

#include <cmath>
#include <numbers>

#include "catalogue/MvProportionValues.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/VFlatOvalMale.h"
#include "product/MvDimensionName.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalY, "VFlatOvalY", "VProduct")

namespace {

// The inlet length grows by this share of the width beyond half of it.
constexpr double kInletWidthFactor = 0.71;

}  // namespace

VFlatOvalY::VFlatOvalY() { VFlatOvalY::Initialize(); }

VFlatOvalY::VFlatOvalY(double height, double width, double length1, double length2) {
  VFlatOvalY::Initialize();
  // Measures go in before the placing call, which works from them.
  dimension.Set(height, width);
  this->length1 = length1;
  this->length2 = length2;
  UpdateJointStructure();
}

void VFlatOvalY::Initialize() {
  ResetJoints<VFlatOvalMale, VFlatOvalMale, VFlatOvalMale>(joints);
  setName = MvSeriesFlatOval;
}

double VFlatOvalY::GetLength(double width) {
  // For a width of 400 this is the collar plus 284 - 200, so the collar plus 84.
  return FlatOvalProportions().foTeeBranchAddition + kInletWidthFactor * width - width / 2;
}

double VFlatOvalY::GetOffset(double width) { return FlatOvalProportions().foYOffset + width / 2; }

std::array<MvFlatOvalField, 3> VFlatOvalY::Fields() {
  // This order is the record order; changing it would make existing records read into the wrong
  // members.
  return {MvFlatOvalField::Section("height", "width", dimension), MvFlatOvalField::Real("length1", length1),
          MvFlatOvalField::Real("length2", length2)};
}

MvObject* VFlatOvalY::Clone() { return CloneKeepingLining<VProduct>(*this); }

void VFlatOvalY::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeFlatOvalFields(map, Fields());
}

void VFlatOvalY::InFields(MvFiler* filer) {
  // The product part stands first in the record, so it has to be read before this class's items,
  // as OutFields writes it.
  VProduct::InFields(filer);
  ReadFlatOvalMeasures(*this, filer, Fields(), liningAllowance);
}

void VFlatOvalY::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteFlatOvalFields(filer, Fields());
}

void VFlatOvalY::SetDefaultData() {
  VProduct::SetDefaultData();
  liningAllowance = 0.0;
  // Both rules read the width, so the section must already hold its final size here.
  length1 = GetLength(dimension.GetWidth());
  length2 = GetOffset(dimension.GetWidth());
}

void VFlatOvalY::UpdateJoints() {
  // Unit axes: every joint's axes are, and local tests on them (lengths, dot products)
  // rely on it.
  const double c = std::cos(std::numbers::pi / 4);
  // Sine and cosine of 45 degrees are both about 0.7071, which gives the two outlet directions
  // unit length and makes them perpendicular to each other.
  const double s = std::sin(std::numbers::pi / 4);
  const AcGeVector3d towardMinusY(c, -s, 0);
  const AcGeVector3d towardPlusY(c, s, 0);
  PlaceJointOf<MvFlatOvalJoint>(joints, 0, dimension,
                                MvSituation(AcGePoint3d(-length1, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0)));
  // Each outlet takes the other's direction as its second axis, which works because the two are at
  // right angles. With length2 at 200 the outlets lie at about (141.4, -141.4, 0) and (141.4,
  // 141.4, 0).
  PlaceJointOf<MvFlatOvalJoint>(joints, 1, dimension,
                                MvSituation(AcGePoint3d(length2 * c, -length2 * s, 0), towardMinusY, towardPlusY));
  PlaceJointOf<MvFlatOvalJoint>(joints, 2, dimension,
                                MvSituation(AcGePoint3d(length2 * c, length2 * s, 0), towardPlusY, towardMinusY));
}

void VFlatOvalY::GetParams(std::vector<double>& params) {
  // Width comes first here, although the field list names the height first.
  params = {dimension.GetWidth(), dimension.GetHeight(), length1, length2};
}

bool VFlatOvalY::GeometryOK() {
  const double height = dimension.GetHeight();
  const double width = dimension.GetWidth();
  return IsFlatOvalSection(height, width) && SizesAboveLining(liningAllowance, {width, height});
}

std::string VFlatOvalY::GetDimensionName() {
  // A pattern text replaces the whole built name, so no size or flange text is added to it here.
  if (std::string pattern = FlatOvalPatternName(*this); !pattern.empty()) return pattern;
  return MvFlatOvalName(model, liningAllowance)
      .Size(dimension.GetWidth(), dimension.GetHeight())
      .Flanges(*this, {0})
      .Text();
}

bool VFlatOvalY::GetJointSizeMap(MvJointSizeMap& map) const {
  // The three ends share one section, so each index maps to the same pair of parameter names.
  for (int index = 0; index < 3; ++index) AddJointSize(map, index, "height", "width");
  return true;
}
