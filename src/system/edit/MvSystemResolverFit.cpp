// The fit check: whether two joints can meet by their cross-sections, and the walk over
// a table's connections that finds joints apart, ends that do not face each other and
// cross-sections that do not fit.
#include <cmath>
#include <set>

#include "joint/MvCircJoint.h"
#include "filing/MvDimension.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "joint/VRectOpening.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

enum class SizeRelation { kSame, kSquare, kSwapped, kMisfit };

// How two rectangular or two flat-oval cross-sections relate; sizes compare exactly.
SizeRelation Relate(const MvDimension& a, const MvDimension& b) {
  const double heightA = a.GetHeight();
  const double widthA = a.GetWidth();
  if (heightA == b.GetHeight() && widthA == b.GetWidth())
    return heightA == widthA ? SizeRelation::kSquare : SizeRelation::kSame;
  if (heightA == b.GetWidth() && widthA == b.GetHeight()) return SizeRelation::kSwapped;
  return SizeRelation::kMisfit;
}

// Whether the two cross-sections fit with their second axes theta degrees apart: turned
// against each other they fit only a quarter turn apart and swapped (or square); lying
// alike they fit unless swapped.
bool OrientationFits(SizeRelation relation, double theta) {
  if (relation == SizeRelation::kMisfit) return false;
  const double tolerance = MvGe::AngleTol();
  if (tolerance < theta && theta < 180.0 - tolerance)
    return (relation == SizeRelation::kSwapped || relation == SizeRelation::kSquare) &&
           std::abs(theta - 90.0) < tolerance;
  return relation != SizeRelation::kSwapped;
}

// Both joints rectangular or both flat-oval: the pairs whose cross-sections have an
// orientation.
bool OrientedPair(MvJoint* a, MvJoint* b) {
  return (MvRectJoint::Cast(a) != nullptr && MvRectJoint::Cast(b) != nullptr) ||
         (MvFlatOvalJoint::Cast(a) != nullptr && MvFlatOvalJoint::Cast(b) != nullptr);
}

bool IsRectOpening(const MvJoint* joint) { return joint->IsA() == VRectOpening::gpDesc; }

double DegreesBetween(const AcGeVector3d& a, const AcGeVector3d& b) { return RadToDeg(a.angleTo(b)); }

bool Contains(const std::set<MvProductId>* ids, const MvProductId& id) { return ids == nullptr || ids->contains(id); }

}  // namespace

bool MvSystemResolver::DimensionOK(MvJoint* a, MvJoint* b, const MvSituation& situationA,
                                   const MvSituation& situationB) {
  MvCircJoint* circA = MvCircJoint::Cast(a);
  MvCircJoint* circB = MvCircJoint::Cast(b);
  if (circA != nullptr && circB != nullptr) return circA->dimension.GetWidth() == circB->dimension.GetWidth();
  if (a == nullptr || b == nullptr) return false;
  if (OrientedPair(a, b)) {
    return OrientationFits(Relate(*a->GetDimension(), *b->GetDimension()),
                           DegreesBetween(situationA.yAxis, situationB.yAxis));
  }
  return a->GetDimension() == nullptr || b->GetDimension() == nullptr;
}

bool MvSystemResolver::HasCorrectFit(MvProductTable* table, MvErrorLog* log, const std::set<MvProductId>* ids) {
  if (table == nullptr) return true;
  bool fits = true;
  // In ascending id, so a misfit is logged from the lower id of its pair; read only, so a
  // table that shares its products clones none for the check.
  for (const MvProductId& id : table->IdsInOrder()) {
    const MvProduct* product = table->ReadProduct(id);
    if (product == nullptr || product->deleted || !Contains(ids, product->id)) continue;
    const MvJointPList& ownJoints = product->joints;
    for (int position = 0; position < product->connections.size(); ++position) {
      const MvProductConnection* connection = product->connections.GetAt(position);
      if (connection == nullptr || !Contains(ids, connection->otherProductId)) continue;
      const MvProduct* other = table->ReadProduct(connection->otherProductId);
      if (other == nullptr || other->deleted || other->id == product->id) continue;
      const int ownIndex = connection->jointIndex;
      const int otherIndex = connection->otherJointIndex;
      // The world form of a joint differs from the joint only by its situation, so the
      // joints themselves tell kind and size.
      const MvJointPList& otherJoints = other->joints;
      MvJoint* own = ownJoints[static_cast<unsigned int>(ownIndex)];
      MvJoint* others = otherJoints[static_cast<unsigned int>(otherIndex)];
      if (own == nullptr || others == nullptr) continue;
      const MvSituation ownSituation = product->GetGlobalJointSituation(ownIndex);
      const MvSituation otherSituation = other->GetGlobalJointSituation(otherIndex);

      const double distance = ownSituation.origin.distanceTo(otherSituation.origin);
      if (MvGe::IsFartherThan(distance, MvGe::DistTol())) {
        fits = false;
        LogConnectionError(log, MvErrorLogEntry::kApart, product->id, other->id, ownIndex, otherIndex,
                           "Distance " + FormatNumber(distance, 1));
      }

      if (OrientedPair(own, others) && !IsRectOpening(own) && !IsRectOpening(others)) {
        const AcGeVector3d normal = ownSituation.xAxis.normal();
        const AcGeVector3d projected = otherSituation.yAxis - normal * otherSituation.yAxis.dotProduct(normal);
        const double twist = DegreesBetween(ownSituation.yAxis, projected);
        if (!OrientationFits(Relate(*own->GetDimension(), *others->GetDimension()), twist)) {
          fits = false;
          LogConnectionError(log, MvErrorLogEntry::kSectionMisfit, product->id, other->id, ownIndex, otherIndex, "");
        }
      }

      const AcGeVector3d facing = -otherSituation.xAxis;
      if (!MvGe::IsEqual(ownSituation.xAxis, facing)) {
        fits = false;
        LogConnectionError(log, MvErrorLogEntry::kNotFacing, product->id, other->id, ownIndex, otherIndex,
                           "Angle " + FormatNumber(DegreesBetween(ownSituation.xAxis, facing), 2));
      }
    }
  }
  return fits;
}
