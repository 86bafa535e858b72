/*
 * Models a straight duct with two hard ends and openings cut in its side. ConnectToSide turns
 * another product's grasp into an opening, which must fit the duct and clear the other openings
 * before it joins the list. Openings are stored in the duct's local frame but checked for fit from
 * their place in the drawing. Stretch keeps them still in the drawing while the duct's middle and
 * ends move, so it re-expresses their local situations.
 */
#include "products/circular/VCircStraight.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGeTol.h"
#include "catalogue/MvProportions.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "joint/VCircCurvedOpening.h"
#include "joint/VCircFemale.h"
#include "joint/VCircGrasp.h"
#include "joint/VFlatOvalCurvedOpening.h"
#include "joint/VFlatOvalGrasp.h"
#include "product/MvCircStraightPiece.h"
#include "product/SituationFromEndPoints.h"
#include "settings/MvDisciplineBase.h"

MV_DEFINE_CLASS(VCircStraight, "VCircStraight", "VProduct")

namespace {

// Openings closer in direction than this overlap when they overlap along the axis.
constexpr double kCollisionAngle = std::numbers::pi / 3;
// How far an opening may lie off a quarter diameter from the axis (mm), and how far its
// direction may differ from the radial one.
constexpr double kRadialSlack = 10.0;
// Between unit vectors a difference of 0.01 is roughly 0.6 degrees.
constexpr double kDirectionTolerance = 0.01;

// Half the width across the duct's axis of an opening: half the diameter of a circular
// joint, half the width of a flat-oval one; a joint of another kind has none (< 0).
double HalfWidth(MvJoint* joint) {
  if (auto* circular = dynamic_cast<MvCircJoint*>(joint)) return circular->dimension.GetWidth() / 2;
  if (auto* flatOval = dynamic_cast<MvFlatOvalJoint*>(joint)) return flatOval->dimension.GetWidth() / 2;
  return -1.0;
}

// Whether the joint is an opening that the duct checks: circular or flat-oval.
bool IsCheckedOpening(MvJoint* joint) { return joint != nullptr && !joint->IsHard() && HalfWidth(joint) >= 0; }

MvSituation Carried(MvSituation situation, const AcGeMatrix3d& matrix) {
  situation.TransformBy(matrix);
  return situation;
}

}  // namespace

VCircStraight::VCircStraight() { VCircStraight::Initialize(); }

VCircStraight::VCircStraight(double diameter, double length) : length(length) {
  this->diameter.Set(diameter);
  VCircStraight::Initialize();
  VCircStraight::UpdateJointStructure();
}

std::array<MvCircField, 2> VCircStraight::Fields() {
  return {MvCircField::Section("diameter", diameter), MvCircField::Real("length", length)};
}

void VCircStraight::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Places the ends at the filed length; the minimum is not applied on reading.
  UpdateJointStructure();
}

void VCircStraight::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircStraight::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VCircStraight::SetLength(double value) {
  length = std::max(value, MinLength());
  UpdateJointStructure();
}

double VCircStraight::MinLength() {
  // The discipline is asked first, so one without minimum lengths gets 1 even when a proportion
  // table exists.
  if (MvDisciplineBase* own = GetDiscipline(); own != nullptr && !own->SupportsMinLength()) return 1.0;
  if (pProportions == nullptr) return 10.0;
  return pProportions->GetCircMinLength(diameter.GetWidth(), setName);
}

AcGePoint3d VCircStraight::GetGeomSize() {
  // These are half extents: a duct of length 1000 and diameter 200 gives (500, 100, 100).
  return AcGePoint3d(length / 2, diameter.GetWidth() / 2, diameter.GetWidth() / 2);
}

void VCircStraight::GetParams(std::vector<double>& params) { params = {diameter.GetWidth(), length}; }

bool VCircStraight::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, "diameter", 2);
  return true;
}

void VCircStraight::UpdateJointStructure() { PlaceCircStraightJoints(joints, diameter, length / 2); }

void VCircStraight::Initialize() { MakeCircHardJoints<VCircFemale>(joints, 2); }

// On success the list owns the joint and its index is returned. On -1 the caller still owns it,
// though it has already been marked soft.
int VCircStraight::AddSoftJoint(MvJoint* joint) {
  joint->hard = false;
  if (CollidiesWithJoints(joint, -1)) return -1;
  return joints.Insert(joint);
}

// The joint's situation must be in the duct's local frame, like those in the list. The entry at
// skip is ignored, so a listed joint can be tested without colliding with itself; -1 skips none.
bool VCircStraight::CollidiesWithJoints(MvJoint* joint, int skip) {
  const double half = HalfWidth(joint);
  if (half < 0) return false;
  for (const auto& [index, listed] : joints.GetEntries()) {
    if (index == skip || listed == nullptr || listed->IsHard()) continue;
    const double listedHalf = HalfWidth(listed);
    if (listedHalf < 0) continue;
    const double along = std::abs(joint->situation.origin.x - listed->situation.origin.x);
    // Both conditions must hold. Two openings of 200 whose centres are 150 apart collide if they
    // face the same way, but not on opposite sides of the duct; at exactly 200 apart they do not
    // collide.
    if (along < half + listedHalf && joint->situation.xAxis.angleTo(listed->situation.xAxis) < kCollisionAngle)
      return true;
  }
  return false;
}

// Takes the ends and the opening in drawing coordinates, so a proposed stretch can be tested
// before the duct changes. The diameter is still the duct's current one.
bool VCircStraight::SoftJointPositionIsValid(AcGePoint3d start, AcGePoint3d end, MvSituation situation,
                                             const MvDimension& section) {
  // The duct's own frame: origin in its middle, x axis along it.
  const AcGeVector3d axis = (end - start).normal();
  // The perpendicular may point any way round the axis, since the tests below use only positions
  // along it, distances and relative directions.
  const MvSituation frame(start + (end - start) / 2, axis, axis.perpVector().normal());
  const AcGeMatrix3d toFrame = frame.GetMatrix().inverse();
  const MvSituation opening = Carried(situation, toFrame);
  const AcGePoint3d from = AcGePoint3d(start).transformBy(toFrame);
  const AcGePoint3d to = AcGePoint3d(end).transformBy(toFrame);
  const AcGePoint3d& p = opening.origin;

  // A circular section's width is its diameter, a flat-oval or rectangular one's its
  // second size: GetWidth gives either.
  const double width = section.GetWidth();
  // The whole width must lie between the ends: on a duct of 1000, an opening of 200 needs its
  // centre between -400 and 400.
  if (from.x > p.x - width / 2 || to.x < p.x + width / 2) return false;

  const double offset = diameter.GetWidth() / 4;
  const double distance = from.distanceTo(p);
  // Pythagoras gives the distance from the start to the foot of the opening on the axis. With
  // diameter 400, a centre 500 along and 100 off the axis gives 260000 - 10000 = 250000, so the
  // foot is 500 along.
  const double along = distance * distance - offset * offset;
  // Stops a centre too near the start from reaching the square root with a negative value.
  if (along <= 0) return false;
  const AcGePoint3d foot = from + AcGeVector3d::kXAxis * std::sqrt(along);
  if (std::abs(foot.distanceTo(p) - offset) > kRadialSlack) return false;
  AcGeTol tolerance;
  tolerance.setEqualVector(kDirectionTolerance);
  // The opening must point outwards, from its foot on the axis through its centre.
  return (p - foot).normal().isEqualTo(opening.xAxis, tolerance);
}

// Expects the grasp's situation in drawing coordinates. The index is written only on success.
bool VCircStraight::MakeOpeningJoint(MvJoint* grasp, int& index) {
  MvSituation world = grasp->situation;
  // The opening faces the grasp, so it takes the opposite direction.
  world.SetOpposite();
  const MvSituation local = Carried(world, GetMatrix().inverse());

  std::unique_ptr<MvJoint> opening;
  if (auto* circular = VCircGrasp::Cast(grasp)) {
    if (!SoftJointPositionIsValid(StartPoint(), EndPoint(), world, circular->dimension)) return false;
    auto* made = new VCircCurvedOpening;
    made->dimension.Set(circular->dimension);
    opening.reset(made);
  } else if (auto* flatOval = VFlatOvalGrasp::Cast(grasp)) {
    if (!SoftJointPositionIsValid(StartPoint(), EndPoint(), world, flatOval->dimension)) return false;
    auto* made = new VFlatOvalCurvedOpening;
    made->dimension = flatOval->dimension;
    opening.reset(made);
  } else {
    return false;
  }
  opening->situation = local;
  // The unique_ptr keeps ownership during the check, so a refused opening is deleted on return.
  const int added = AddSoftJoint(opening.get());
  if (added < 0) return false;
  opening.release();  // the joint list owns it now
  index = added;
  return true;
}

bool VCircStraight::ConnectToSide(MvProduct* other, int index) {
  const std::unique_ptr<MvJoint> grasp(other->GetGlobalJoint(index));
  if (!grasp || (VCircGrasp::Cast(grasp.get()) == nullptr && VFlatOvalGrasp::Cast(grasp.get()) == nullptr))
    return false;
  int opening = -1;
  if (!MakeOpeningJoint(grasp.get(), opening)) return false;
  // A partner that cannot take the connection leaves no unconnected opening behind.
  if (!ConnectWith(other, opening, index)) {
    joints.Delete(opening);
    return false;
  }
  return true;
}

void VCircStraight::SetJointPosition(AcGePoint3d point, int index) {
  MvJoint* joint = std::as_const(joints)[static_cast<unsigned int>(index)];
  if (joint != nullptr && !joint->IsHard()) {
    if (!IsCheckedOpening(joint)) return;
    MvSituation world = GetGlobalJointSituation(index);
    // Only the origin moves; the old direction is kept and must still be radial at the new point.
    world.origin = point;
    if (SoftJointPositionIsValid(StartPoint(), EndPoint(), world, *joint->GetDimension())) {
      const MvSituation old = joint->situation;
      // The collision check reads the joint's own situation, so the new one is stored first and
      // put back if it collides.
      joint->situation = Carried(world, GetMatrix().inverse());
      if (!CollidiesWithJoints(joint, index)) return;
      joint->situation = old;
    }
  }
  // Reached by hard or null joints, and by openings whose new place was refused.
  MvProduct::SetJointPosition(point, index);
}

// Tests the openings where they now stand in the drawing against the proposed ends, changing
// nothing.
bool VCircStraight::StretchIsValid(AcGePoint3d start, AcGePoint3d end) {
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (!IsCheckedOpening(joint)) continue;
    if (!SoftJointPositionIsValid(start, end, GetGlobalJointSituation(index), *joint->GetDimension())) return false;
  }
  return true;
}

// Must run after the new situation is set, as it goes from the previous local frame through the
// drawing to the current one. If a duct of 1000 grows to 1400 from a fixed start, its middle moves
// 200, and an opening at local x = 100 moves to -100.
void VCircStraight::StretchSoftJoints(const MvSituation& previous) {
  const AcGeMatrix3d previousToWorld = previous.GetMatrix();
  const AcGeMatrix3d worldToLocal = GetMatrix().inverse();
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (joint == nullptr || joint->IsHard()) continue;
    joint->situation = Carried(Carried(joint->situation, previousToWorld), worldToLocal);
  }
}

bool VCircStraight::Stretch(AcGePoint3d start, AcGePoint3d end) {
  const double distance = start.distanceTo(end);
  if (distance < kCircCoincidentEnds) return false;
  // Lengthens a too short request before the openings are checked, so they are tested against the
  // ends actually used.
  if (const double minimum = MinLength(); minimum > distance) end = start + (end - start).normal() * minimum;
  if (!StretchIsValid(start, end)) return false;

  const MvSituation previous = situation;
  const MvSituation next = SituationFromEndPoints(situation, start, end);
  // Must come before the situation changes, while StartPoint and EndPoint still give the old ends.
  if (insulation) insulation->Stretch(StartPoint(), EndPoint(), start, end, next);
  situation = next;
  StretchSoftJoints(previous);
  // Stores the length and places the hard ends, which StretchSoftJoints leaves alone.
  SetLength(start.distanceTo(end));
  return true;
}
