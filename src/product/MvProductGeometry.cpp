// The placement side of MvProduct: joints in world coordinates, the joint box, the
// nearest-joint searches, heights, the moves that land a point of the product on a
// given point, stretching by one joint, and grips.

#include "acge/AcGeContext.h"
#include "catalogue/MvProportions.h"
#include "filing/MvCircDim.h"
#include "filing/MvFlatOvalDim.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "filing/MvRectDim.h"
#include "product/VFlatOvalFlanged.h"
#include "product/VRectFlanged.h"
#include "product/MvProduct.h"
#include "util/MvGe.h"

namespace {

// The index of the joint nearest to point among the joints that accept takes, walking
// every joint in index order: the first accepted joint is the first candidate and a
// later one must be strictly nearer. False when no joint is accepted; otherwise the
// distance of the nearest goes to bestDistance.
template <class Accept>
bool FindNearest(const MvJointPList& joints, const AcGeMatrix3d& matrix, const AcGePoint3d& point,
                 Accept accept, int& best, double& bestDistance) {
  bool found = false;
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (!joint || !accept(index, *joint)) continue;
    const double distance = (matrix * joint->situation.origin).distanceTo(point);
    if (!found || distance < bestDistance) {
      found = true;
      bestDistance = distance;
      best = index;
    }
  }
  return found;
}

void Translate(MvSituation& situation, const AcGePoint3d& from, const AcGePoint3d& to) {
  situation.TransformBy(AcGeMatrix3d::translation(to - from));
}

}  // namespace

MvJoint* MvProduct::GetGlobalJoint(int index) const {
  MvJoint* joint = joints[static_cast<unsigned int>(index)];
  if (!joint) return nullptr;
  MvObject* object = joint->Clone();
  auto* copy = dynamic_cast<MvJoint*>(object);
  if (!copy) {
    delete object;
    return nullptr;
  }
  // A joint's Clone files through a fresh copy filer, whose version carries no system
  // type; the world copy is the joint in every respect but its frame.
  copy->systemType = joint->systemType;
  copy->situation.TransformBy(GetMatrix());
  return copy;
}

AcGePoint3d MvProduct::GetGlobalJointPosition(int index) const {
  const MvJoint* joint = joints[static_cast<unsigned int>(index)];
  if (!joint) return AcGePoint3d(0, 0, 0);
  return GetMatrix() * joint->situation.origin;
}

MvSituation MvProduct::GetGlobalJointSituation(int index) const {
  const MvJoint* joint = joints[static_cast<unsigned int>(index)];
  if (!joint) return MvSituation();
  MvSituation world = joint->situation;
  world.TransformBy(GetMatrix());
  return world;
}

void MvProduct::GetGlobalJointBox(AcGePoint3d& minimum, AcGePoint3d& maximum) const {
  const AcGeMatrix3d matrix = GetMatrix();
  bool first = true;
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (!joint) continue;
    const AcGePoint3d p = matrix * joint->situation.origin;
    if (first) {
      minimum = maximum = p;
      first = false;
      continue;
    }
    for (unsigned int c = 0; c < 3; ++c) {
      if (p[c] < minimum[c]) minimum[c] = p[c];
      if (p[c] > maximum[c]) maximum[c] = p[c];
    }
  }
  if (first) return;
  const AcGeVector3d margin(kJointBoxMargin, kJointBoxMargin, kJointBoxMargin);
  minimum -= margin;
  maximum += margin;
}

MvJoint* MvProduct::GetNearestGlobalJoint(const AcGePoint3d& point, int* index, bool hardOnly) const {
  int best = 0;
  double distance = 0.0;
  const auto accept = [hardOnly](int, const MvJoint& joint) { return !hardOnly || joint.IsHard(); };
  if (!FindNearest(joints, GetMatrix(), point, accept, best, distance)) return nullptr;
  if (index) *index = best;
  return GetGlobalJoint(best);
}

MvJoint* MvProduct::GetNearestFreeGlobalJoint(const AcGePoint3d& point, int* index, bool hardOnly) const {
  int best = 0;
  double distance = 0.0;
  const auto accept = [this, hardOnly](int jointIndex, const MvJoint& joint) {
    return (!hardOnly || joint.IsHard()) && !connections.Find(jointIndex);
  };
  if (!FindNearest(joints, GetMatrix(), point, accept, best, distance)) return nullptr;
  if (index) *index = best;
  return GetGlobalJoint(best);
}

double MvProduct::GetNearestJoints(const MvProduct* other, MvJoint** own, MvJoint** others) const {
  return GetNearestJoints(other, own, others, nullptr, nullptr);
}

double MvProduct::GetNearestJoints(const MvProduct* other, MvJoint** own, MvJoint** others, int* ownIndex,
                                   int* otherIndex) const {
  if (!other) return 0.0;
  const AcGeMatrix3d matrix = GetMatrix();
  const AcGeMatrix3d otherMatrix = other->GetMatrix();
  const auto hard = [](int, const MvJoint& j) { return j.IsHard(); };
  bool found = false;
  int bestOwn = 0;
  int bestOther = 0;
  double bestDistance = 0.0;
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (!joint) continue;
    const AcGePoint3d position = matrix * joint->situation.origin;
    int otherBest = 0;
    double distance = 0.0;
    // Without a hard joint on the other side there is no pair for any joint here.
    if (!FindNearest(other->joints, otherMatrix, position, hard, otherBest, distance)) return 0.0;
    if (!found || distance < bestDistance) {
      found = true;
      bestDistance = distance;
      bestOwn = index;
      bestOther = otherBest;
    }
  }
  if (!found) return 0.0;
  MvJoint* ownJoint = GetGlobalJoint(bestOwn);
  MvJoint* otherJoint = other->GetGlobalJoint(bestOther);
  *own = ownJoint;
  *others = otherJoint;
  if (ownIndex) *ownIndex = bestOwn;
  if (otherIndex) *otherIndex = bestOther;
  return ownJoint->DistanceTo(*otherJoint);
}

double MvProduct::GetLocalHeight(HeightLocation location) {
  double half = 0.0;
  const AcGeVector3d axis = (StartPoint() - EndPoint()).normal(AcGeContext::gTol);
  // Ends that meet give no direction: such a product is not vertical.
  if (!axis.isZeroLength(AcGeContext::gTol) && axis.isParallelTo(AcGeVector3d::kZAxis, AcGeContext::gTol)) {
    half = GetLength() / 2.0;
  } else {
    const double t = insulation ? insulation->ExternalThickness() : 0.0;
    const MvDimension* dimension = GetDimension();
    if (MvCircDim::Cast(dimension)) {
      half = dimension->GetWidth() / 2.0 + t;
    } else if (MvRectDim::Cast(dimension) || MvFlatOvalDim::Cast(dimension)) {
      // A product lying on its side shows its width upwards.
      const bool onSide = situation.yAxis.isParallelTo(AcGeVector3d::kZAxis, AcGeContext::gTol);
      half = (onSide ? dimension->GetWidth() : dimension->GetHeight()) / 2.0 + t;
    }
  }
  return SymmetricLocalHeight(location, half);
}

double MvProduct::SymmetricLocalHeight(HeightLocation location, double half) {
  switch (location) {
    case eTop:
      return half;
    case eBottom:
      return -half;
    default:
      return 0.0;
  }
}

double MvProduct::GetHeight(HeightLocation location) { return situation.origin.z + GetLocalHeight(location); }

void MvProduct::SetHeight(HeightLocation location, double height) {
  if (IsPositionLocked()) return;
  situation.origin.z = height - GetLocalHeight(location);
}

void MvProduct::SetCenter(AcGePoint3d point) {
  const AcGePoint3d center = GetCenter();
  if (center.isEqualTo(point, AcGeContext::gTol)) return;
  Translate(situation, center, point);
}

void MvProduct::SetCrossPoint(AcGePoint3d point) {
  const AcGePoint3d cross = GetCrossPoint();
  if (cross.isEqualTo(point, AcGeContext::gTol)) return;
  Translate(situation, cross, point);
}

void MvProduct::SetJointPosition(AcGePoint3d point, int index) {
  // A missing joint has no position to move; moving by the point's coordinates would
  // throw the product across the drawing.
  if (!joints[static_cast<unsigned int>(index)]) return;
  const AcGePoint3d position = GetGlobalJointPosition(index);
  if (position.isEqualTo(point, AcGeContext::gTol) || IsPositionLocked()) return;
  Translate(situation, position, point);
}

bool MvProduct::Stretch(AcGePoint3d start, AcGePoint3d) {
  SetJointPosition(start, 0);
  return false;
}

bool MvProduct::StretchJointPosition(int index, AcGePoint3d point) {
  if (!IsStretchable() || joints.size() == 0) return false;
  if (index != 0 && index != 1) return false;
  const AcGePoint3d start = StartPoint();
  const AcGePoint3d end = EndPoint();
  AcGePoint3d other = index == 0 ? end : start;
  const double minLength = MinLength();
  if (minLength > point.distanceTo(other)) {
    AcGeVector3d away = other - point;
    // The point on the other end leaves no direction: push along the product's own
    // line, from the moved end towards the kept one.
    if (away.isZeroLength(AcGeContext::gTol)) away = index == 0 ? end - start : start - end;
    other = MvGe::Polar(point, away, minLength);
  }
  return index == 0 ? Stretch(point, other) : Stretch(other, point);
}

bool MvProduct::RotateToSituation(int index, const MvSituation& frame, bool flip) {
  if (!joints[static_cast<unsigned int>(index)]) return false;
  MvSituation target = frame;
  if (flip) target.SetOpposite();
  const AcGeMatrix3d transform = target.GetMatrix() * GetGlobalJointSituation(index).GetMatrix().inverse();
  if (!IsPositionLocked()) situation.TransformBy(transform);
  return true;
}

void MvProduct::TransformBy(const AcGeMatrix3d& matrix) {
  if (IsPositionLocked()) return;
  situation.TransformBy(matrix);
}

void MvProduct::UpdateJointStructure() {
  UpdateJoints();
  if (IsBreakable()) return;
  const double flatOvalAllowance =
      pProportions ? pProportions->Values().foFlangeCollar + pProportions->Values().foFlangeThickness : 0.0;
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (!joint) continue;
    double offset = 0.0;
    if (MvClassFamily::IsOfRegisteredClass<VFlatOvalFlanged>(joint))
      offset = flatOvalAllowance;
    else if (VRectFlanged* flanged = VRectFlanged::Cast(joint))
      offset = flanged->GetFlangeLength();
    else
      continue;
    joint->situation.origin += joint->situation.xAxis.normal(AcGeContext::gTol) * offset;
  }
}

void MvProduct::GetGripPoints(std::vector<MvGrip>& grips) {
  GetLocalGripPoints(grips);
  const AcGeMatrix3d matrix = GetMatrix();
  for (MvGrip& grip : grips) grip.point.transformBy(matrix);
}

void MvProduct::SetGripPoint(int index, AcGePoint3d point) {
  std::vector<MvGrip> grips;
  GetGripPoints(grips);
  if (index < 0 || index >= static_cast<int>(grips.size())) return;
  situation.origin += point - grips[static_cast<std::size_t>(index)].point;
}
