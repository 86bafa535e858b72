#include "products/flatoval/VFlatOvalStraight.h"

#include <cmath>
#include <memory>
#include <utility>

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGeTol.h"
#include "catalogue/MvProportionValues.h"
#include "filing/MvCircDim.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/VCircCurvedOpening.h"
#include "joint/VCircGrasp.h"
#include "joint/VFlatOvalCurvedOpening.h"
#include "joint/VFlatOvalFemale.h"
#include "joint/VFlatOvalGrasp.h"
#include "product/MvDimensionName.h"
#include "product/SituationFromEndPoints.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/VRectStraightBase.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalStraight, "VFlatOvalStraight", "VRectSideProduct")

namespace {

// Without a proportion table: 100 of the catalogue's inches.
constexpr double kFoStraightFallbackMinLength = 100 / 25.4;
// How far (drawing units) a curved opening may lie off its place across the width and
// off the middle plane, and how far its direction may differ from straight out.
constexpr double kFoCurvedTapSlack = 10.0;
constexpr double kFoCurvedTapDirectionTolerance = 0.01;

// The size along the duct of a tap: a circular joint's diameter, a flat-oval joint's
// width; a joint of another kind has none (< 0).
double FoTapSize(MvJoint* joint) {
  if (auto* circular = dynamic_cast<MvCircJoint*>(joint)) return circular->dimension.GetWidth();
  if (auto* flatOval = dynamic_cast<MvFlatOvalJoint*>(joint)) return flatOval->dimension.GetWidth();
  return -1.0;
}

// Whether the joint is a tap whose place the duct checks: a circular or flat-oval one.
bool IsCheckedFoTap(MvJoint* joint) { return joint != nullptr && !joint->IsHard() && FoTapSize(joint) >= 0; }

bool IsFoCurvedOpening(MvJoint* joint) {
  return VCircCurvedOpening::Cast(joint) != nullptr || VFlatOvalCurvedOpening::Cast(joint) != nullptr;
}

MvSituation FoCarried(MvSituation situation, const AcGeMatrix3d& matrix) {
  situation.TransformBy(matrix);
  return situation;
}

// The end points of a duct of that length centred on the axis.
std::pair<AcGePoint3d, AcGePoint3d> FoAxisEnds(const MvSituation& axis, double pieceLength) {
  const AcGeVector3d half = axis.xAxis.normal() * (pieceLength / 2);
  return {axis.origin - half, axis.origin + half};
}

}  // namespace

VFlatOvalStraight::VFlatOvalStraight() { VFlatOvalStraight::Initialize(); }

VFlatOvalStraight::VFlatOvalStraight(double height, double width, double length) : length(length) {
  VFlatOvalStraight::Initialize();
  dimension.Set(height, width);
  UpdateJointStructure();
}

void VFlatOvalStraight::Initialize() {
  ResetJoints<VFlatOvalFemale, VFlatOvalFemale>(joints);
  setName = MvSeriesFlatOval;
}

std::array<MvFlatOvalField, 2> VFlatOvalStraight::Fields() {
  return {MvFlatOvalField::Section("height", "width", dimension), MvFlatOvalField::Real("length", length)};
}

void VFlatOvalStraight::Exchange(ExchangeMap* map) {
  VRectSideProduct::Exchange(map);
  ExchangeFlatOvalFields(map, Fields());
}

MvObject* VFlatOvalStraight::Clone() { return CloneKeepingLining<VRectSideProduct>(*this); }

void VFlatOvalStraight::SetDefaultData() {
  VRectSideProduct::SetDefaultData();
  liningAllowance = 0.0;
}

void VFlatOvalStraight::InFields(MvFiler* filer) {
  VRectSideProduct::InFields(filer);
  ReadFlatOvalMeasures(*this, filer, Fields(), liningAllowance);
}

void VFlatOvalStraight::OutFields(MvFiler* filer) {
  VRectSideProduct::OutFields(filer);
  WriteFlatOvalFields(filer, Fields());
}

void VFlatOvalStraight::SetLength(double value) {
  const double minimum = MinLength();
  length = value >= minimum ? value : minimum;  // a NaN takes the minimum too
  productSizeName = GetDimensionName();
  UpdateJointStructure();
}

double VFlatOvalStraight::MinLength() {
  if (pProportions == nullptr) return kFoStraightFallbackMinLength;
  return FlatOvalProportions().foStraightMinLength;
}

AcGePoint3d VFlatOvalStraight::GetGeomSize() { return AcGePoint3d(length / 2, GetWidth() / 2, GetHeight() / 2); }

void VFlatOvalStraight::GetParams(std::vector<double>& params) { params = {GetHeight(), GetWidth(), length}; }

bool VFlatOvalStraight::GeometryOK() {
  return IsFlatOvalSection(GetHeight(), GetWidth()) && SizesAboveLining(liningAllowance, {GetWidth(), GetHeight()});
}

std::string VFlatOvalStraight::GetDimensionName() {
  if (std::string pattern = FlatOvalPatternName(*this); !pattern.empty()) return pattern;
  return MvFlatOvalName(model, liningAllowance)
      .Size(GetWidth(), GetHeight())
      .Flanges(*this, {0, 1})
      .Length(length)
      .Text();
}

bool VFlatOvalStraight::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "height", "width");
  AddJointSize(map, 1, "height", "width");
  return true;
}

void VFlatOvalStraight::UpdateJoints() { PlaceFlatOvalEnds(joints, dimension, length / 2); }

void VFlatOvalStraight::GetLocalSides(std::vector<MvRectSide>& sides) {
  // The flat part of a flat side is as wide as the section less its two half-rounds.
  const double flat = GetWidth() - GetHeight();
  const double h = GetHeight();
  sides = {{MvSituation(AcGePoint3d(0, 0, h / 2), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)), length, flat},
           {MvSituation(AcGePoint3d(0, 0, -h / 2), AcGeVector3d(1, 0, 0), AcGeVector3d(0, -1, 0)), length, flat}};
}

std::array<MvRectSide, 4> VFlatOvalStraight::GetSides(const MvSituation& placement, double pieceLength) const {
  // The flat sides full width, the half-round sides by their touching planes: the long
  // walls of the box around the section.
  std::array<MvRectSide, 4> sides = RectLongWalls(GetWidth(), GetHeight(), pieceLength);
  TransformSides(sides, placement.GetMatrix());
  return sides;
}

int VFlatOvalStraight::AddSoftJoint(MvJoint* joint) {
  joint->hard = false;
  if (CollidiesWithJoints(joint, -1)) return -1;
  return joints.Insert(joint);
}

bool VFlatOvalStraight::CollidiesWithJoints(MvJoint* joint, int skip) {
  const double size = FoTapSize(joint);
  if (size < 0) return false;
  const double quarter = GetHeight() / 4;
  const AcGePoint3d& p = joint->situation.origin;
  for (const auto& [index, listed] : joints.GetEntries()) {
    if (index == skip || listed == nullptr || listed->IsHard()) continue;
    const double listedSize = FoTapSize(listed);
    if (listedSize < 0) continue;
    const AcGePoint3d& q = listed->situation.origin;
    // The new tap's full size, not half of it, plus half the other's.
    if (std::abs(p.x - q.x) < size + listedSize / 2 && std::abs(p.y - q.y) <= quarter &&
        std::abs(p.z - q.z) <= quarter)
      return true;
  }
  return false;
}

bool VFlatOvalStraight::SoftJointPositionIsValid(const AcGePoint3d& start, const AcGePoint3d& end,
                                                 const MvSituation& tap, MvJoint* joint) {
  // The duct between the points keeps this duct's roll, so its sides are the ones this
  // duct turns to them (a frame built on the world y axis would be singular along it).
  return SoftJointPositionIsValid(SituationFromEndPoints(situation, start, end), start.distanceTo(end), tap, joint);
}

bool VFlatOvalStraight::SoftJointPositionIsValid(const MvSituation& axis, double pieceLength, const MvSituation& tap,
                                                 MvJoint* joint) {
  if (IsFoCurvedOpening(joint)) {
    const MvDimension* section = joint->GetDimension();
    if (section == nullptr) return false;
    const auto [start, end] = FoAxisEnds(axis, pieceLength);
    return SoftCurvedJointPositionIsValid(start, end, tap, *section);
  }
  return SoftFlatJointPositionIsValid(axis, pieceLength, tap);
}

bool VFlatOvalStraight::SoftFlatJointPositionIsValid(const MvSituation& axis, double pieceLength,
                                                     const MvSituation& tap) {
  return OnAnySide(GetSides(axis, pieceLength), tap.origin);
}

bool VFlatOvalStraight::SoftCurvedJointPositionIsValid(const AcGePoint3d& start, const AcGePoint3d& end,
                                                       const MvSituation& tap, const MvDimension& section) {
  // The duct's frame: its y axis across the width, as this duct is rolled.
  const MvSituation frame = SituationFromEndPoints(situation, start, end);
  const AcGeMatrix3d toFrame = frame.GetMatrix().inverse();
  const MvSituation local = FoCarried(tap, toFrame);
  const AcGePoint3d from = AcGePoint3d(start).transformBy(toFrame);
  const AcGePoint3d to = AcGePoint3d(end).transformBy(toFrame);
  const AcGePoint3d& p = local.origin;

  // A circular section's width is its diameter, a flat-oval one's its second size.
  const double s = section.GetWidth();
  if (from.x > p.x - s / 2 || p.x + s / 2 > to.x) return false;
  if (std::abs(p.z) > kFoCurvedTapSlack) return false;
  const double across = GetWidth() / 2 - GetHeight() / 4;
  if (std::abs(std::abs(p.y) - across) > kFoCurvedTapSlack) return false;
  AcGeTol tolerance;
  tolerance.setEqualVector(kFoCurvedTapDirectionTolerance);
  if (p.y > 0) return local.xAxis.isEqualTo(AcGeVector3d(0, 1, 0), tolerance);
  if (p.y < 0) return local.xAxis.isEqualTo(AcGeVector3d(0, -1, 0), tolerance);
  return false;
}

bool VFlatOvalStraight::MakeOpeningJoint(MvJoint* grasp, int& index) {
  MvSituation world = grasp->situation;
  world.SetOpposite();

  std::unique_ptr<MvJoint> opening;
  if (auto* circular = VCircGrasp::Cast(grasp)) {
    if (!SoftCurvedJointPositionIsValid(StartPoint(), EndPoint(), world, circular->dimension)) return false;
    auto* made = new VCircCurvedOpening;
    made->dimension.Set(circular->dimension);
    opening.reset(made);
  } else if (auto* flatOval = VFlatOvalGrasp::Cast(grasp)) {
    if (!SoftCurvedJointPositionIsValid(StartPoint(), EndPoint(), world, flatOval->dimension)) return false;
    auto* made = new VFlatOvalCurvedOpening;
    made->dimension.Set(flatOval->dimension);
    opening.reset(made);
  } else {
    return false;
  }
  opening->situation = FoCarried(world, GetMatrix().inverse());
  const int added = AddSoftJoint(opening.get());
  if (added < 0) return false;
  opening.release();  // the joint list owns it now
  index = added;
  return true;
}

bool VFlatOvalStraight::ConnectToSide(MvProduct* other, int index) {
  const std::unique_ptr<MvJoint> joint(other->GetGlobalJoint(index));
  if (!joint) return false;
  if (VCircGrasp::Cast(joint.get()) == nullptr && VFlatOvalGrasp::Cast(joint.get()) == nullptr)
    return VRectSideProduct::ConnectToSide(other, index);
  int opening = -1;
  if (!MakeOpeningJoint(joint.get(), opening)) return false;
  // A branch that cannot take the connection leaves no unconnected opening behind.
  if (!ConnectWith(other, opening, index)) {
    joints.Delete(opening);
    return false;
  }
  return true;
}

void VFlatOvalStraight::SetJointPosition(AcGePoint3d point, int index) {
  MvJoint* joint = index >= 0 ? std::as_const(joints)[static_cast<unsigned int>(index)] : nullptr;
  if (IsCheckedFoTap(joint)) {
    MvSituation world = GetGlobalJointSituation(index);
    world.origin = point;
    const auto [start, end] = FoAxisEnds(situation, length);
    if (SoftJointPositionIsValid(start, end, world, joint)) {
      joint->situation = FoCarried(world, GetMatrix().inverse());
      return;
    }
  }
  MvProduct::SetJointPosition(point, index);
}

bool VFlatOvalStraight::StretchIsValid(const MvSituation& axis, double pieceLength) {
  const auto [start, end] = FoAxisEnds(axis, pieceLength);
  return StretchIsValid(start, end);
}

bool VFlatOvalStraight::StretchIsValid(const AcGePoint3d& start, const AcGePoint3d& end) {
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (!IsCheckedFoTap(joint)) continue;
    if (!SoftJointPositionIsValid(start, end, GetGlobalJointSituation(index), joint)) return false;
  }
  return true;
}

void VFlatOvalStraight::StretchSoftJoints(const MvSituation& previous) { CarrySoftJoints(previous); }

bool VFlatOvalStraight::Stretch(AcGePoint3d start, AcGePoint3d end) { return StretchPiece(start, end); }

bool VFlatOvalStraight::TapsFitPiece(const MvSituation& placement, double pieceLength) {
  return StretchIsValid(placement, pieceLength);
}
