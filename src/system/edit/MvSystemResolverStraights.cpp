// The repairs of straight runs after products were moved or exchanged: straights
// stretched back onto the fixed products they meet, long circular straights cut into
// pieces, side openings put back on the joints they meet, and one product switched for
// another.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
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
#include "util/MvErrorHandler.h"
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
  // The pieces and connectors the cuts add are not split again; the straights are cut
  // in ascending id, so the new products' ids follow them.
  std::vector<MvProductId> straights;
  for (const MvProductId& id : table->IdsInOrder()) {
    if (MvClassFamily::IsOfRegisteredClass<VCircStraight>(table->ReadProduct(id))) straights.push_back(id);
  }
  const auto newConnector = [selector](double diameter) {
    return std::unique_ptr<MvProduct>(selector->NewProduct(VCircSpigotConnector::Desc(), diameter, "", "", "", ""));
  };
  for (const MvProductId& id : straights) {
    auto* straight = VCircStraight::Cast(table->GetProduct(id));
    if (!(straight->GetLength() > maximumLength)) continue;
    const double diameter = straight->GetDiameter();
    std::unique_ptr<MvProduct> connector = newConnector(diameter);
    if (connector == nullptr) continue;
    const double length = connector->GetLength();
    const std::optional<std::vector<double>> pieces =
        PlanStraightPieces(straight->GetLength(), straight->MinLength(), maximumLength, length);
    if (!pieces) {
      AddCommandError(("Straight " + straight->GetDimensionName() + " of " + FormatNumber(straight->GetLength(), 1) +
                       " left whole: no cut gives pieces from " + FormatNumber(straight->MinLength(), 1) + " to " +
                       FormatNumber(maximumLength, 1) + " long")
                          .c_str());
      continue;
    }
    for (const double piece : *pieces) {
      if (connector == nullptr) connector = newConnector(diameter);
      if (connector == nullptr) break;
      MvProduct* placed = connector.release();
      table->AddProduct(placed);
      // The connector's far face lies the piece's length before the straight's second joint.
      placed->situation.origin = AcGePoint3d(straight->GetLength() / 2 - piece - length / 2, 0, 0);
      placed->TransformBy(straight->GetMatrix());
      if (!MvSystemEditor::BreakUpStraight(id, placed->GetId(), table, true, nullptr)) {
        placed->deleted = true;
        break;
      }
    }
  }
}

std::optional<std::vector<double>> MvSystemResolver::PlanStraightPieces(double length, double minimumLength,
                                                                       double maximumLength, double connectorLength) {
  if (!(length > maximumLength)) return std::vector<double>();
  if (!(minimumLength <= maximumLength)) return std::nullopt;
  const double t = connectorLength;
  // The fewest pieces that the maximum allows: count M + (count - 1) t reaches the length.
  double count = std::max(2.0, std::ceil((length + t) / (maximumLength + t)));
  while (count * maximumLength + (count - 1) * t < length) ++count;
  while (count > 2 && (count - 1) * maximumLength + (count - 2) * t >= length) --count;
  // More pieces only need more length: at their minimum the fewest must fit.
  if (count * minimumLength + (count - 1) * t > length) return std::nullopt;
  // Pieces of the maximum from the second joint; where the piece left at the first joint
  // would fall short of the minimum, the last pieces share what remains in equal
  // lengths, the last two or as many more as it takes.
  const auto share = [&](double sharing) {
    return (length - (count - sharing) * (maximumLength + t) - (sharing - 1) * t) / sharing;
  };
  double sharing = 1;
  while (sharing < count && share(sharing) < minimumLength) ++sharing;
  std::vector<double> pieces(static_cast<std::size_t>(count - sharing), maximumLength);
  pieces.insert(pieces.end(), static_cast<std::size_t>(sharing - 1), share(sharing));
  return pieces;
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
