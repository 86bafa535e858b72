#include "products/flatoval/MvFlatOvalRules.h"

#include <utility>

#include "catalogue/MvProportions.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "product/MvDimensionName.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "util/MvUtil.h"

namespace {

// Width and height closer than this make a round section.
constexpr double kFlatOvalRoundTolerance = 1e-10;

}  // namespace

const MvProportionValues& FlatOvalProportions() {
  static const MvProportionValues defaults;
  return MvProduct::pProportions != nullptr ? MvProduct::pProportions->Values() : defaults;
}

double FlatOvalLiningAllowance(const MvProduct& product) {
  return product.insulation ? 2 * product.insulation->InternalThickness() : 0.0;
}

bool IsFlatOvalSection(double height, double width) { return !IsEqualTol(width, height, kFlatOvalRoundTolerance); }

bool SizesAboveLining(double liningAllowance, std::initializer_list<double> sizes) {
  for (double size : sizes)
    if (!(size > liningAllowance)) return false;
  return true;
}

void PlaceFlatOvalStartEnd(MvJointPList& joints, const MvFlatOvalDim& section, double x) {
  PlaceJointOf<MvFlatOvalJoint>(joints, 0, section,
                                MvSituation(AcGePoint3d(x, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
}

void PlaceFlatOvalEnds(MvJointPList& joints, const MvFlatOvalDim& section, double half) {
  PlaceFlatOvalStartEnd(joints, section, -half);
  PlaceJointOf<MvFlatOvalJoint>(joints, 1, section,
                                MvSituation(AcGePoint3d(half, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
}

MvFlatOvalName::MvFlatOvalName(double liningAllowance, std::string first)
    : text(std::move(first)), lining(liningAllowance) {}

MvFlatOvalName::MvFlatOvalName(std::string_view code, double liningAllowance)
    : MvFlatOvalName(liningAllowance, std::string(code) + " ") {}

MvFlatOvalName MvFlatOvalName::WithAngle(std::string_view code, double radians, double liningAllowance) {
  return MvFlatOvalName(liningAllowance, std::string(code) + FormatDimensionNumber(RadToDeg(radians), 0) + "\xB0 ");
}

void MvFlatOvalName::NextGroup() {
  if (groups > 0) text += "-";
  ++groups;
}

MvFlatOvalName& MvFlatOvalName::Size(double width, double height) {
  NextGroup();
  text += FormatDimensionNumber(width - lining, 0);
  text += "x";
  text += FormatDimensionNumber(height - lining, 0);
  return *this;
}

MvFlatOvalName& MvFlatOvalName::Diameter(double diameter) {
  NextGroup();
  text += FormatDimensionNumber(diameter - lining, 0);
  return *this;
}

MvFlatOvalName& MvFlatOvalName::Length(double length) {
  NextGroup();
  text += FormatDimensionNumber(length, 0);
  return *this;
}

MvFlatOvalName& MvFlatOvalName::Flanges(MvProduct& product, std::initializer_list<int> jointIndices) {
  for (int index : jointIndices) AppendFlangeToDimensionName(text, &product, index);
  return *this;
}

std::string FlatOvalPatternName(VProduct& product) {
  // The rectangular family's step, without flange texts: a flat-oval pattern names them
  // itself.
  return RectPatternName(product, {});
}
