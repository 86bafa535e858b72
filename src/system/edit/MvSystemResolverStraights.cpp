// The repairs of straight runs after products were moved or exchanged: straights
// stretched back onto the fixed products they meet, long circular straights cut into
// pieces, side openings put back on the joints they meet, and one product switched for
// another.
#include <cmath>
#include <numbers>
#include <vector>

#include "selector/MvSelector.h"
#include "filing/MvCircDim.h"
#include "joint/MvCircJoint.h"
#include "filing/MvFlatOvalDim.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "joint/VRectOpening.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/circular/VCircStraight.h"
#include "system/edit/MvConnectionWalk.h"
#include "system/edit/MvEndFittings.h"
#include "system/edit/MvSystemEditor.h"
#include "system/edit/MvSystemResolver.h"
#include "system/edit/ReductionRepair.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

using MvEndFittings::JointAt;

namespace {

// Whether a rectangular opening lies the wrong way on the joint it meets: sizes alike
// want parallel second axes, swapped sizes perpendicular ones (theta degrees apart).
bool OpeningTurnedWrong(MvJoint* opening, MvJoint* other, double theta) {
  const double height = opening->GetDimension()->GetHeight();
  const double width = opening->GetDimension()->GetWidth();
  const bool swapped = height == other->GetDimension()->GetWidth() && width == other->GetDimension()->GetHeight();
  const bool square = swapped && width == height;
  const double tolerance = MvGe::AngleTol();
  if (tolerance < theta && theta < 180.0 - tolerance) return !swapped || std::abs(theta - 90.0) >= tolerance;
  return swapped && !square;
}

}  // namespace

bool MvSystemResolver::FixStraights(MvProductTable* table) {
  if (table == nullptr) return true;
  // Whether the product's class stretches, which reads nothing of the product.
  const auto stretches = [](const MvProduct& product) { return const_cast<MvProduct&>(product).IsStretchable(); };
  bool closed = true;
  // The walk of MvConnectionWalk, reading the products but the straights it stretches,
  // so that a table that shares its products clones only those.
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    const MvProductId id = it.GetCurrent().id;
    const MvProduct* product = table->ReadProduct(id);
    if (product == nullptr || product->deleted) continue;
    // Taken again at every connection: the product may have been stretched as another's
    // other end since.
    for (int position = 0; product != nullptr && position < product->connections.size();
         ++position, product = table->ReadProduct(id)) {
      const MvProductConnection* connection = product->connections.GetAt(position);
      if (connection == nullptr) continue;
      const MvProduct* other = table->ReadProduct(connection->otherProductId);
      if (other == nullptr || stretches(*product)) continue;
      const int own = connection->jointIndex;
      const int others = connection->otherJointIndex;
      if (JointAt(*product, own) == nullptr || JointAt(*other, others) == nullptr) continue;
      const AcGePoint3d end = product->GetGlobalJointPosition(own);
      if (end.distanceTo(other->GetGlobalJointPosition(others)) <= MvGe::DistTol()) continue;
      // Only a straight's end moves, onto the fixed product; its other end stays.
      if (!stretches(*other)) {
        closed = false;
      } else if (MvProduct* straight = table->GetProduct(connection->otherProductId)) {
        straight->StretchJointPosition(others, end);
      }
    }
  }
  return closed;
}

void MvSystemResolver::SplitStraights(MvProductTable* table, MvSelector* selector, double maximumLength) {
  if (table == nullptr || selector == nullptr || maximumLength <= 0.0) return;
  // The pieces and connectors the cuts add are not split again.
  std::vector<MvProductId> straights;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (MvClassFamily::IsOfRegisteredClass<VCircStraight>(product)) straights.push_back(product->GetId());
  }
  for (const MvProductId& id : straights) {
    auto* straight = VCircStraight::Cast(table->GetProduct(id));
    const double diameter = straight->GetDiameter();
    for (double rest = straight->GetLength(); rest > maximumLength;) {
      MvProduct* connector = selector->NewProduct(VCircSpigotConnector::Desc(), diameter, "", "", "", "");
      if (connector == nullptr) break;
      // A start piece shorter than the straight's minimum would be pulled out over the
      // connector: the straight keeps that much more instead.
      const double length = connector->GetLength();
      if (straight->GetLength() - maximumLength - length < straight->MinLength()) {
        delete connector;
        break;
      }
      table->AddProduct(connector);
      // The connector's far face lies maximumLength before the straight's second joint.
      connector->situation.origin = AcGePoint3d(straight->GetLength() / 2 - maximumLength - length / 2, 0, 0);
      connector->TransformBy(straight->GetMatrix());
      if (!MvSystemEditor::BreakUpStraight(id, connector->GetId(), table, true, nullptr)) {
        connector->deleted = true;
        break;
      }
      rest -= maximumLength + length;
    }
  }
}

void MvSystemResolver::FixSoftJoints(MvProductTable* table) {
  MvConnectionWalk::ForEachConnection(table, MvConnectionWalk::Deleted::kLeftOut, [](MvProduct* product, const MvProductConnection& connection, MvProduct* other) {
    const int own = connection.jointIndex;
    MvJoint* soft = JointAt(*product, own);
    MvJoint* met = JointAt(*other, connection.otherJointIndex);
    if (soft == nullptr || soft->IsHard() || met == nullptr) return;
    const MvSituation ownSituation = product->GetGlobalJointSituation(own);
    const MvSituation metSituation = other->GetGlobalJointSituation(connection.otherJointIndex);
    if (ownSituation.origin.distanceTo(metSituation.origin) > MvGe::DistTol()) {
      // The opening slides to the joint it meets; the product keeps its place.
      const MvSituation placement = product->situation;
      product->SetJointPosition(metSituation.origin, own);
      product->situation = placement;
    }
    if (MvRectJoint::Cast(soft) == nullptr || MvRectJoint::Cast(met) == nullptr || VRectOpening::Cast(soft) == nullptr)
      return;
    const double theta = RadToDeg(ownSituation.yAxis.angleTo(metSituation.yAxis));
    if (OpeningTurnedWrong(soft, met, theta)) soft->situation.yAxis.rotateBy(std::numbers::pi / 2, soft->situation.xAxis);
  });
}

void MvSystemResolver::AssureSoftJointDimension(MvProductTable* table) {
  MvConnectionWalk::ForEachConnection(table, MvConnectionWalk::Deleted::kLeftOut, [](MvProduct* product, const MvProductConnection& connection, MvProduct* other) {
    MvJoint* soft = JointAt(*product, connection.jointIndex);
    MvCircJoint* opening = MvCircJoint::Cast(soft);
    const MvCircJoint* met = MvCircJoint::Cast(JointAt(*other, connection.otherJointIndex));
    if (opening != nullptr && !opening->IsHard() && met != nullptr) opening->dimension = met->dimension;
  });
}

bool MvSystemResolver::SwitchProduct(MvProduct* oldProduct, MvProduct* newProduct, MvProductTable* table,
                                     MvSelector* selector) {
  newProduct->SetCenter(oldProduct->GetCenter());
  // A snapshot: the old product's list shrinks while its connections move.
  std::vector<MvProductConnection> connections;
  for (int position = 0; position < oldProduct->connections.size(); ++position) {
    if (const MvProductConnection* connection = oldProduct->connections.GetAt(position))
      connections.push_back(*connection);
  }
  for (const MvProductConnection& connection : connections) {
    MvProduct* other = table->GetProduct(connection.otherProductId);
    if (other == nullptr) continue;
    oldProduct->RemoveConnection(connection.jointIndex);
    other->RemoveConnection(connection.otherJointIndex);
    if (newProduct->joints.Exists(connection.jointIndex)) {
      ConnectWithReductionCheck(table, selector, newProduct, other, connection.jointIndex,
                                connection.otherJointIndex, false, false, "", false, true);
    }
  }
  oldProduct->deleted = true;
  newProduct->keepUnadjusted = true;
  FixStraights(table);
  SimpleAdjust(table, false, false, false);
  FixStraights(table);
  return true;
}

bool MvSystemResolver::FixReductions(MvProductTable*, MvSelector*) { return true; }

void MvSystemResolver::FixReductions(MvProductTable* table, MvSelector* selector, std::set<MvProductId>& ids,
                                     MvErrorLog* log, bool excludeConnectors) {
  ReductionRepair(table, selector, ids, log, excludeConnectors).Run();
}

bool MvSystemResolver::EqualDimension(MvDimension* a, MvDimension* b) {
  const MvCircDim* circA = MvCircDim::Cast(a);
  const MvCircDim* circB = MvCircDim::Cast(b);
  if (circA != nullptr && circB != nullptr) return circA->GetWidth() == circB->GetWidth();
  const MvFlatOvalDim* ovalA = MvFlatOvalDim::Cast(a);
  const MvFlatOvalDim* ovalB = MvFlatOvalDim::Cast(b);
  if (ovalA != nullptr && ovalB != nullptr)
    return ovalA->GetHeight() == ovalB->GetHeight() && ovalA->GetWidth() == ovalB->GetWidth();
  return true;
}
