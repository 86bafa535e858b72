#include "products/rectangular/VRectCircTap.h"

#include <cmath>
#include <cstdint>

#include "catalogue/MvCatalogueCodes.h"
#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "joint/VCircEnd.h"
#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"
#include "object/ExchangeMap.h"
#include "product/MvCircStraightPiece.h"
#include "products/rectangular/MvRectJoints.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectCircTap, "VRectCircTap", "VProduct")

namespace {

// The records that hold the boot angle, the angle, and the joints themselves.
constexpr int kTapBootAngleVersion = 6;
constexpr int kTapAngleVersion = 400;
constexpr int kTapJointsVersion = 12;
// How close to a right angle a spigot stands straight out of the wall.
constexpr double kTapRightAngleTolerance = 1e-10;
// The US 45-degree taps: their angle and what their spigot reaches beyond its own
// radius (mm).
constexpr double kUsTapAngle = std::numbers::pi / 4;
constexpr double kUsTapSpigot = 2.0;

bool IsUs45DegreeTap(const std::string& model) {
  return BeginsWithCatalogueCode(model, MvCatalogueCodeRole::UsCircTap45Code) ||
         BeginsWithCatalogueCode(model, MvCatalogueCodeRole::UsCircTap45InsulatedCode);
}

}  // namespace

VRectCircTap::VRectCircTap() { VRectCircTap::Initialize(); }

VRectCircTap::VRectCircTap(double diameter, double length, JointType jointType, double bootAngle, double angle)
    : dimension(diameter), length(length), jointType(jointType), bootAngle(bootAngle), angle(angle) {
  VRectCircTap::Initialize();
  VRectCircTap::UpdateJointStructure();
}

void VRectCircTap::Initialize() {
  if (jointType == Male) {
    ResetJoints<VCircEnd, VCircMale>(joints);
  } else {
    ResetJoints<VCircEnd, VCircFemale>(joints);
  }
}

void VRectCircTap::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  AddExchangeItem(map, "diameter3", dimension.DiameterField());
  AddExchangeItem(map, "length3", &length);
  AddExchangeItem(map, "bootAngle", &bootAngle);
  AddExchangeItem(map, "angle", &angle);
}

void VRectCircTap::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  filer->WriteItem(dimension);
  filer->WriteItem(length);
  filer->WriteItem(static_cast<std::int32_t>(jointType));
  filer->WriteItem(bootAngle);
  filer->WriteItem(angle);
}

void VRectCircTap::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  std::int32_t type = Male;
  bool read = filer->ReadItem(&dimension) == MvDef::eOk && filer->ReadItem(&length) == MvDef::eOk &&
              filer->ReadItem(&type) == MvDef::eOk;
  bootAngle = 0.0;
  angle = std::numbers::pi / 2;
  if (read && version >= kTapBootAngleVersion) read = filer->ReadItem(&bootAngle) == MvDef::eOk;
  if (read && version >= kTapAngleVersion) read = filer->ReadItem(&angle) == MvDef::eOk;
  if (!read) throw MvDef::eRecordRefused;
  jointType = type == Male ? Male : Female;
  if (version < kTapJointsVersion) Initialize();
  UpdateJointStructure();
}

void VRectCircTap::SetDefaultData() {
  VProduct::SetDefaultData();
  if (model.empty()) return;
  if (MvRegUnits::GetCountryName() == "US" && IsUs45DegreeTap(model)) {
    angle = kUsTapAngle;
    length = dimension.GetWidth() / (2 * std::tan(kUsTapAngle)) + kUsTapSpigot;
    bootAngle = 0.0;
  }
  if (RoundToInt(angle) == 0) angle = std::numbers::pi / 2;
}

void VRectCircTap::UpdateJointStructure() {
  const MvJointPList& list = joints;
  PlaceCircJoint(list[0u], dimension, AcGePoint3d(0, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0));
  // Leaning, the spigot's axis meets the wall D/2 further along than its rim: the reach
  // (D/2)·cos(π/2 - α)/sin α + L, which is L + D/2 wherever sin α is not 0. Stored
  // drawings keep the jump at a right angle.
  const bool upright = IsEqualTol(angle, std::numbers::pi / 2, kTapRightAngleTolerance);
  const double reach = upright ? length : length + dimension.GetWidth() / 2;
  const AcGeVector3d direction(std::sin(angle), std::cos(angle), 0);
  const AcGePoint3d end(reach * std::abs(direction.x), reach * std::abs(direction.y), 0);
  PlaceCircJoint(list[1u], dimension, end, direction, direction.perpVector());
}

void VRectCircTap::GetParams(std::vector<double>& params) { params = {dimension.GetWidth(), length, bootAngle, angle}; }

bool VRectCircTap::Flip(MvProductTable*) {
  situation.yAxis = -situation.yAxis;
  return true;
}
