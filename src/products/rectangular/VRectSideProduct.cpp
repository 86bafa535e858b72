/*
 * Lets branch products tap the outer walls of a rectangular piece and keeps those taps in place
 * when the piece is stretched. Derived classes list their walls in product coordinates; GetSides
 * carries them into world coordinates, where the point and direction tests are made. ConnectToSide
 * hands the branch end to MakeOpeningJoint, which finds the wall and inserts a matching soft
 * joint, and then connects the two products. Joints are stored in product coordinates, so a new
 * placement needs CarrySoftJoints while the previous one is still known.
 */
#include "products/rectangular/VRectSideProduct.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "acge/AcGeMatrix3d.h"
#include "joint/MvInsulation.h"
#include "joint/MvRectJoint.h"
#include "joint/VCircEnd.h"
#include "joint/VCircOpening.h"
#include "product/VRectFlanged.h"
#include "joint/VRectOpening.h"
#include "product/MvProductConnection.h"
#include "product/SituationFromEndPoints.h"
#include "settings/MvRegUnits.h"
#include "util/MvGe.h"

MV_DEFINE_CLASS(VRectSideProduct, "VRectSideProduct", "VProduct")

namespace {

// A point this close to the wall's plane probes along the inward normal.
constexpr double kOnPlane = 1e-5;

// The flange type a tap's flanged end takes in the country, or -1 when it keeps its own.
int TapFlangeType(const std::string& country) {
  if (country == "DE" || country == "RO" || country == "BG") return 29;  // "AK20"
  if (country == "BE") return 48;                                         // "BV25"
  return -1;
}

}  // namespace

bool VRectSideProduct::IsConcrete() { return GetClassName() != "VRectSideProduct"; }

void VRectSideProduct::GetLocalSides(std::vector<MvRectSide>&) {}

void VRectSideProduct::TransformSides(std::span<MvRectSide> sides, const AcGeMatrix3d& matrix) {
  for (MvRectSide& side : sides) side.situation.TransformBy(matrix);
}

// The vector should come in empty: the base adds nothing to it, and whatever it holds after
// GetLocalSides is transformed, earlier entries included.
void VRectSideProduct::GetSides(std::vector<MvRectSide>& sides) {
  GetLocalSides(sides);
  TransformSides(sides, GetMatrix());
}

bool VRectSideProduct::OnAnySide(std::span<const MvRectSide> sides, const AcGePoint3d& point) {
  for (const MvRectSide& side : sides) {
    if (SoftJointPositionOnSurfaceIsValid(side.situation, side.width, side.length, nullptr, point, true)) return true;
  }
  return false;
}

// The walls are derived afresh on each call, so the answer follows the current placement and there
// is no cached list to refresh.
bool VRectSideProduct::CheckPoint(const AcGePoint3d& point) {
  std::vector<MvRectSide> sides;
  GetSides(sides);
  for (const MvRectSide& side : sides) {
    if (SoftJointPositionOnSurfaceIsValid(side.situation, side.width, side.length, nullptr, point, false)) return true;
  }
  return false;
}

bool VRectSideProduct::SoftJointPositionOnSurfaceIsValid(const MvSituation& side, double sideWidth,
                                                         double sideLength, MvJoint*, const AcGePoint3d& point,
                                                         bool) {
  // In the wall's own frame the centre is the origin and z the distance from the plane, so three
  // comparisons settle it. A wall of length 400 and width 200 takes |x| up to 200 and |y| up to
  // 100, each plus the tolerance.
  const AcGePoint3d p = AcGePoint3d(point).transformBy(side.GetMatrix().inverse());
  const double tol = MvGe::DistTol();
  return std::abs(p.x) < sideLength / 2 + tol && std::abs(p.y) < sideWidth / 2 + tol && std::abs(p.z) < tol;
}

bool VRectSideProduct::SoftJointPositionOnSurfaceIsValid(const MvSituation& side, double sideWidth,
                                                         double sideLength, MvJoint* joint,
                                                         const AcGePoint3d& point, const AcGeVector3d& direction) {
  const AcGeVector3d n = side.GetZVector().normal();
  const AcGeVector3d d = direction.normal();
  // A direction along the wall never enters it.
  const double degrees = d.angleTo(-n) * 180.0 / std::numbers::pi;
  if (MvGe::IsTolerant(std::abs(degrees - 90.0))) return false;
  // Nor one more than 60 degrees off the inward normal: |d + n| > 1 exactly then.
  if ((d + n).length() > 1.0) return false;
  // For unit vectors |d + n|² = 2 - 2·cos(angle to -n): 0 for a square entry, 1 at 60 degrees, 2
  // at 90. Directions that get here are within the limit, and only the position is left to test.
  return SoftJointPositionOnSurfaceIsValid(side, sideWidth, sideLength, joint, point, true);
}

bool VRectSideProduct::IntersectionOnSurface(const MvSituation& side, double sideWidth, double sideLength,
                                             const AcGePoint3d& point, const AcGeVector3d& direction,
                                             MvJoint* joint, AcGePoint3d& result, bool anyDirection) {
  const AcGeVector3d n = side.GetZVector().normal();
  AcGePoint3d r;
  if (!MvGe::Project(n, side.origin, direction, point, r)) return false;
  AcGeVector3d v = r - point;
  // With the point practically on the wall, r - point is too short to give a direction; the inward
  // normal stands in, so that a branch end already touching the wall passes the direction test.
  if (v.length() < kOnPlane) v = -n;
  v.normalize();
  // The probe must come from in front of the wall: from inside, v points out of it.
  if (!SoftJointPositionOnSurfaceIsValid(side, sideWidth, sideLength, joint, r, v)) return false;
  if (!anyDirection && !MvGe::IsEqual(direction, n) && !MvGe::IsEqual(direction, -n)) return false;
  result = r;
  return true;
}

bool VRectSideProduct::GetPossibleConnPoint(const AcGePoint3d& point, const AcGeVector3d& direction, MvJoint* joint,
                                            AcGePoint3d& result, bool anyDirection) {
  std::vector<MvRectSide> sides;
  GetSides(sides);
  // Each wall gets a result point of its own, so a wall that fails leaves the caller's result
  // untouched.
  for (const MvRectSide& side : sides) {
    AcGePoint3d r;
    if (IntersectionOnSurface(side.situation, side.width, side.length, point, direction, joint, r, anyDirection)) {
      result = r;
      return true;
    }
  }
  return false;
}

bool VRectSideProduct::GetPossibleConnPoint(const AcGePoint3d& point, MvJoint* joint, MvSituation& result) {
  std::vector<MvRectSide> sides;
  GetSides(sides);
  bool found = false;
  for (const MvRectSide& side : sides) {
    const AcGeVector3d n = side.situation.GetZVector().normal();
    if (joint != nullptr) {
      joint->situation.xAxis = n;
      joint->situation.yAxis = side.situation.xAxis;
    }
    AcGePoint3d r;
    // Probing along -n meets the demand for a direction square to the wall by construction. What
    // decides is whether the point lies in front of the wall, or on it, and projects inside the
    // rectangle.
    if (IntersectionOnSurface(side.situation, side.width, side.length, point, -n, joint, r, false)) {
      result = MvSituation(r, n, side.situation.xAxis);
      found = true;
    }
  }
  return found;
}

int VRectSideProduct::AddSoftJoint(MvJoint* joint) {
  // The flag is what marks a joint as a tap: MoveSoftJoint and CarrySoftJoints pass over hard
  // joints, so one added without it would stay behind when the piece is stretched.
  joint->hard = false;
  return joints.Insert(joint);
}

bool VRectSideProduct::MakeOpeningJoint(MvJoint* branchJoint, int& index) {
  // The branch joint comes in world coordinates, while the opening is stored in this product's
  // own. The frame is therefore turned to face the branch and then carried back through the
  // inverse placement.
  MvSituation facing = branchJoint->situation;
  facing.SetOpposite();
  facing.TransformBy(GetMatrix().inverse());

  const AcGePoint3d& origin = branchJoint->situation.origin;
  AcGePoint3d r;
  if (!GetPossibleConnPoint(origin, branchJoint->situation.xAxis, branchJoint, r, false)) return false;
  // The branch end must lie on the wall, not merely face it.
  if (origin.distanceTo(r) > MvGe::DistTol()) return false;

  std::unique_ptr<MvJoint> opening;
  if (auto* end = VCircEnd::Cast(branchJoint)) {
    auto* made = new VCircOpening;
    opening.reset(made);
    made->dimension.Set(end->dimension);
  } else if (auto* rectangular = MvRectJoint::Cast(branchJoint)) {
    auto* made = new VRectOpening;
    // Ownership is taken before the check below, so that a refused flange type frees the new
    // opening on return.
    opening.reset(made);
    // A flanged end meets an opening only with the flange types that allow it.
    if (!MvProductConnection::IsValid(branchJoint, made, nullptr, nullptr)) return false;
    made->dimension.Set(rectangular->dimension);
  } else {
    return false;
  }
  opening->situation = facing;
  // A refused joint stays with the unique_ptr and is freed on return. The release has to wait
  // until the insertion has succeeded, and must not be left out then, or the opening would be
  // deleted twice.
  const int added = AddSoftJoint(opening.get());
  if (added < 0) return false;
  opening.release();  // the joint list owns it now
  index = added;
  return true;
}

bool VRectSideProduct::ConnectToSide(MvProduct* other, int index) {
  // This global joint is owned here and serves only to place the opening. The flange change
  // further down therefore goes to the joint in the other product's list.
  const std::unique_ptr<MvJoint> branch(other->GetGlobalJoint(index));
  if (!branch) return false;
  int opening = -1;
  if (!MakeOpeningJoint(branch.get(), opening)) return false;
  // A branch that cannot take the connection (its end already joined) leaves neither an
  // unconnected opening nor a changed flange behind.
  if (!ConnectWith(other, opening, index)) {
    joints.Delete(opening);
    return false;
  }
  const int type = TapFlangeType(MvRegUnits::GetCountryName());
  if (type < 0) return true;
  if (auto* flanged = VRectFlanged::Cast(std::as_const(other->joints)[static_cast<unsigned int>(index)])) {
    // The type is set before the lock, because a locked flange keeps the type it has.
    flanged->SetFlangeType(type);
    flanged->LockFlange(true);
  }
  return true;
}

bool VRectSideProduct::MoveSoftJoint(const AcGePoint3d& point, int index, std::span<const MvRectSide> sides) {
  // Tested before the cast below, which would turn -1 into a huge unsigned index.
  if (index < 0) return false;
  MvJoint* joint = std::as_const(joints)[static_cast<unsigned int>(index)];
  if (joint == nullptr || joint->IsHard()) return false;
  if (!OnAnySide(sides, point)) return false;
  // Only the origin is replaced, and in world coordinates, so the tap keeps its direction; the
  // inverse placement then brings the frame back to product coordinates for storing.
  MvSituation world = GetGlobalJointSituation(index);
  world.origin = point;
  world.TransformBy(GetMatrix().inverse());
  joint->situation = world;
  return true;
}

bool VRectSideProduct::TapsFitPiece(const MvSituation&, double) { return true; }

void VRectSideProduct::CarrySoftJoints(const MvSituation& previous) {
  // Old product coordinates go to world and from there into the new placement. If the piece moves
  // 100 along its own x axis without turning, a tap at x = 30 becomes x = -70 and stays at the
  // same world point.
  const AcGeMatrix3d previousToLocal = GetMatrix().inverse() * previous.GetMatrix();
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (joint == nullptr || joint->IsHard()) continue;
    joint->situation.TransformBy(previousToLocal);
  }
}

bool VRectSideProduct::StretchPiece(AcGePoint3d start, AcGePoint3d end) {
  // Comes first because the lengthening below needs a direction. With start at x = 0, end at x =
  // 50 and a MinLength of 100, the end moves out to x = 100.
  if (start.distanceTo(end) < kCoincidentPieceEnds) return false;
  if (const double minimum = MinLength(); minimum > start.distanceTo(end))
    end = start + (end - start).normal() * minimum;
  const MvSituation previous = situation;
  const MvSituation next = SituationFromEndPoints(previous, start, end);
  // The taps are held to the piece that is built, a short stretch raised to MinLength.
  if (!TapsFitPiece(next, start.distanceTo(end))) return false;
  // The order matters: the insulation is given the old end points, so it is stretched before the
  // placement and length change, and the taps are carried only once the new situation is set.
  if (insulation) insulation->Stretch(StartPoint(), EndPoint(), start, end, next);
  situation = next;
  CarrySoftJoints(previous);
  SetLength(start.distanceTo(end));
  return true;
}
