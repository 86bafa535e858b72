#include "products/flatoval/VFlatOvalBend.h"

#include <cmath>
#include <numbers>

#include "catalogue/MvCatalogueCodes.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/VFlatOvalMale.h"
#include "product/MvDimensionName.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalBend, "VFlatOvalBend", "VProduct")

namespace {

// The largest angle a bend may turn: a right angle and a hundredth of a radian.
constexpr double kBendMaxAngle = std::numbers::pi / 2 + 0.01;
// Below this tan(angle/2) the bend does not turn and its arc has no radius.
constexpr double kStraightTangent = 1e-12;
// The US bends of the catalogue's prefix are made up to this width at a right angle (mm).
constexpr double kUsRightAngleMaxWidth = 50.0;

}  // namespace

VFlatOvalBend::VFlatOvalBend() { VFlatOvalBend::Initialize(); }

VFlatOvalBend::VFlatOvalBend(double height, double width, double angle) {
  VFlatOvalBend::Initialize();
  dimension.Set(height, width);
  this->angle = angle;
  length = CalcLength(width, angle);
  UpdateJointStructure();
}

void VFlatOvalBend::Initialize() {
  ResetJoints<VFlatOvalMale, VFlatOvalMale>(joints);
  setName = MvSeriesFlatOval;
}

double VFlatOvalBend::CalcLength(double size, double angle) { return 1.5 * size * std::tan(angle / 2); }

double VFlatOvalBend::CalcMinLength(double, double width, double angle) { return 0.5 * width * std::tan(angle / 2); }

void VFlatOvalBend::ApplyRule() {
  length = RuleLength();
  UpdateJointStructure();
}

std::array<MvFlatOvalField, 3> VFlatOvalBend::Fields() {
  return {MvFlatOvalField::Section("height", "width", dimension), MvFlatOvalField::Real("length", length),
          MvFlatOvalField::Real("angle", angle)};
}

MvObject* VFlatOvalBend::Clone() { return CloneKeepingLining<VProduct>(*this); }

void VFlatOvalBend::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeFlatOvalFields(map, Fields());
}

void VFlatOvalBend::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadFlatOvalMeasures(*this, filer, Fields(), liningAllowance);
}

void VFlatOvalBend::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteFlatOvalFields(filer, Fields());
}

void VFlatOvalBend::SetDefaultData() {
  VProduct::SetDefaultData();
  liningAllowance = 0.0;
  length = RuleLength();
}

void VFlatOvalBend::UpdateJoints() {
  if (LengthFollowsRule()) length = RuleLength();
  const double half = TurnSize() / 2;
  const AcGeVector3d z(0, 0, 1);
  const AcGeVector3d out0 = AcGeVector3d(0, 1, 0).rotateBy(angle, z).normal();
  // The width of each end lies along its y axis: in the plane of the turn, or across it
  // the easy way, where the two ends' y axes point opposite ways.
  const AcGeVector3d across0 = EasyWay() ? z : AcGeVector3d(out0).rotateBy(std::numbers::pi / 2, z).normal();
  const AcGeVector3d across1 = EasyWay() ? -z : AcGeVector3d(-1, 0, 0);
  PlaceJointOf<MvFlatOvalJoint>(joints, 0, dimension,
                                MvSituation(AcGePoint3d(half, length, 0) + out0 * length, out0, across0));
  PlaceJointOf<MvFlatOvalJoint>(joints, 1, dimension,
                                MvSituation(AcGePoint3d(half, 0, 0), AcGeVector3d(0, -1, 0), across1));
}

AcGePoint3d VFlatOvalBend::GetCrossPoint() { return AcGePoint3d(TurnSize() / 2, length, 0).transformBy(GetMatrix()); }

AcGePoint3d VFlatOvalBend::GetVisualCenter() {
  const double t = std::tan(angle / 2);
  // A bend that does not turn has no arc: its middle is the cross point.
  if (std::abs(t) < kStraightTangent) return GetCrossPoint();
  const double radius = length / t;
  AcGePoint3d mid(radius * std::cos(angle / 2) - (radius - TurnSize() / 2), radius * std::sin(angle / 2), 0);
  return mid.transformBy(GetMatrix());
}

void VFlatOvalBend::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), length, angle};
}

std::string VFlatOvalBend::List() { return "\n           Angle: " + FormatNumber(RadToDeg(angle), 0); }

bool VFlatOvalBend::GeometryOK() {
  const double height = dimension.GetHeight();
  const double width = dimension.GetWidth();
  if (MvRegUnits::GetCountryName() == "US" &&
      BeginsWithCatalogueCode(model, MvCatalogueCodeRole::FlatOvalUsBendPrefix) &&
      RoundToInt(RadToDeg(angle)) == 90 && width >= kUsRightAngleMaxWidth) {
    return false;
  }
  if (!IsFlatOvalSection(height, width)) return false;
  return SizesAboveLining(liningAllowance, {width, height}) && angle > 0 && angle <= kBendMaxAngle;
}

bool VFlatOvalBend::EasyWayOK() const {
  const double height = dimension.GetHeight();
  const double width = dimension.GetWidth();
  return angle > 0 && angle <= kBendMaxAngle && width > 0 && height > 0 && width >= height;
}

std::string VFlatOvalBend::GetDimensionName() {
  if (std::string pattern = FlatOvalPatternName(*this); !pattern.empty()) return pattern;
  return MvFlatOvalName::WithAngle(model, angle, liningAllowance)
      .Size(dimension.GetWidth(), dimension.GetHeight())
      .Flanges(*this, {0})
      .Text();
}

bool VFlatOvalBend::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "height", "width");
  AddJointSize(map, 1, "height", "width");
  return true;
}
