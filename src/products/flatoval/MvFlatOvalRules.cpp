/*
 * Sizes in these rules include the lining: the allowance is compared with a size to see whether an
 * opening remains, and subtracted from it when a name is built. The placement functions set joint
 * 0 facing -x and joint 1 facing +x, and a separate step may exchange a male and a female joint
 * between the ends. A name grows by chained calls on one MvFlatOvalName, each adding to the same
 * text.
 */
#include "products/flatoval/MvFlatOvalRules.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "catalogue/MvCatalogueCodes.h"
#include "catalogue/MvProportions.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "joint/VFlatOvalFemale.h"
#include "joint/VFlatOvalMale.h"
#include "product/MvDimensionName.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "util/MvUtil.h"

namespace {

// Sizes closer than this are the same: a width and a height so close make a round
// section.
constexpr double kFlatOvalSizeTolerance = 1e-10;

}  // namespace

// The table is looked up at each call, so one set later is used from then on. While there is none,
// a default-built set, created at the first such call, stands in.
const MvProportionValues& FlatOvalProportions() {
  static const MvProportionValues defaults;
  return MvProduct::pProportions != nullptr ? MvProduct::pProportions->Values() : defaults;
}

// Lining lies on both sides of the opening, hence the factor 2: a thickness of 25 takes 50 off
// each size.
double FlatOvalLiningAllowance(const MvProduct& product) {
  return product.insulation ? 2 * product.insulation->InternalThickness() : 0.0;
}

bool IsSameFlatOvalSize(double a, double b) { return IsEqualTol(a, b, kFlatOvalSizeTolerance); }

bool IsFlatOvalSection(double height, double width) { return !IsSameFlatOvalSize(width, height); }

bool SizesAboveLining(double liningAllowance, std::initializer_list<double> sizes) {
  // The negated test also refuses NaN and a size equal to the allowance: with 50, the sizes 200
  // and 50 fail. An empty list passes.
  for (double size : sizes)
    if (!(size > liningAllowance)) return false;
  return true;
}

// Both axes are reversed together, a half turn about z, so this end's third axis points the same
// way as the far end's.
void PlaceFlatOvalStartEnd(MvJointPList& joints, const MvFlatOvalDim& section, double x) {
  PlaceJointOf<MvFlatOvalJoint>(joints, 0, section,
                                MvSituation(AcGePoint3d(x, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
}

void PlaceFlatOvalEnds(MvJointPList& joints, const MvFlatOvalDim& section, double half) {
  PlaceFlatOvalEnds(joints, section, section, half);
}

void PlaceFlatOvalEnds(MvJointPList& joints, const MvFlatOvalDim& first, const MvFlatOvalDim& second, double half) {
  PlaceFlatOvalStartEnd(joints, first, -half);
  PlaceJointOf<MvFlatOvalJoint>(joints, 1, second,
                                MvSituation(AcGePoint3d(half, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
}

// Acts only on one female and one male joint; other pairs stay. Widths alone decide, and equal
// widths change nothing: a female at joint 0 with widths 400 and 600 is exchanged to the 600 end.
void PlaceFemaleJointAtWiderEnd(MvProduct& product, const MvFlatOvalDim& first, const MvFlatOvalDim& second) {
  MvJointPList& joints = product.joints;
  if (!joints.Exists(0) || !joints.Exists(1)) return;
  const MvJoint* joint0 = std::as_const(joints)[0u];
  const MvJoint* joint1 = std::as_const(joints)[1u];
  bool exchange = false;
  if (VFlatOvalFemale::Cast(joint0) != nullptr && VFlatOvalMale::Cast(joint1) != nullptr) {
    exchange = second.GetWidth() > first.GetWidth();
  } else if (VFlatOvalFemale::Cast(joint1) != nullptr && VFlatOvalMale::Cast(joint0) != nullptr) {
    exchange = first.GetWidth() > second.GetWidth();
  }
  if (exchange) std::swap(joints[0u], joints[1u]);
}

bool IsCatalogueCodeIgnoringCase(std::string_view code, MvCatalogueCodeRole role) {
  const std::string_view catalogue = CatalogueCode(role);
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  // Sizes are compared first because std::equal reads as many characters from the catalogue code
  // as the given code has.
  return code.size() == catalogue.size() &&
         std::equal(code.begin(), code.end(), catalogue.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}

MvFlatOvalName::MvFlatOvalName(double liningAllowance, std::string first)
    : text(std::move(first)), lining(liningAllowance) {}

MvFlatOvalName::MvFlatOvalName(std::string_view code, double liningAllowance)
    : MvFlatOvalName(liningAllowance, std::string(code) + " ") {}

MvFlatOvalName MvFlatOvalName::WithAngle(std::string_view code, double radians, double liningAllowance) {
  // The angle follows the code without a blank, so the constructor that adds one is bypassed. The
  // degree sign is the single byte B0, not UTF-8.
  return MvFlatOvalName(liningAllowance, std::string(code) + FormatDimensionNumber(RadToDeg(radians), 0) + "\xB0 ");
}

void MvFlatOvalName::NextGroup() {
  // The first group follows the code's blank; later ones get a dash. With a lining of 50,
  // Size(650, 350) and Size(450, 250) give "600x300-400x200".
  if (!firstGroup) text += "-";
  firstGroup = false;
}

MvFlatOvalName& MvFlatOvalName::Size(double width, double height) {
  NextGroup();
  text += FormatDimensionNumber(width - lining, 0);
  text += "x";
  text += FormatDimensionNumber(height - lining, 0);
  return *this;
}

MvFlatOvalName& MvFlatOvalName::End(MvProduct& product, int jointIndex, const MvFlatOvalDim& section) {
  // Flange text joins on without NextGroup, so it stays with the size of its own end.
  return Size(section.GetWidth(), section.GetHeight()).Flanges(product, {jointIndex});
}

MvFlatOvalName& MvFlatOvalName::Diameter(double diameter) {
  NextGroup();
  text += FormatDimensionNumber(diameter - lining, 0);
  return *this;
}

MvFlatOvalName& MvFlatOvalName::Length(double length) {
  NextGroup();
  // A length is written in full, since lining narrows the opening and not the length.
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
