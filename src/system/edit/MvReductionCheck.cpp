// The connection with reduction check: the choice of case by the two ends, the final
// unification of their systems, and the cases of circular ends (the insulation stop,
// the reducer chain, the coupling pieces and the socket connector).
#include "system/edit/MvReductionCheck.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "filing/MvDimension.h"
#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircSocketConnector.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/circular/VCircStraight.h"
#include "settings/MvDisciplineVent.h"
#include "system/edit/MvEndFittings.h"
#include "system/edit/MvSystemResolver.h"

using namespace MvEndFittings;

namespace {

// The size of a chain product's joint: its diameter, or none for a joint that is not
// circular.
double DiameterAt(const MvProduct& product, int index) {
  MvJoint* joint = JointAt(product, index);
  return joint != nullptr && IsCircular(joint) ? Diameter(joint) : -1.0;
}

// Whether the chain leads from the big diameter to the small one: every product has a
// size text, the first starts at the big diameter, each starts where the one before
// ends and the last ends at the small diameter. Anything else would leave a step of
// sizes that the fit check does not see.
bool LeadsDown(const std::vector<std::unique_ptr<MvProduct>>& chain, double big, double small) {
  double from = big;
  for (const std::unique_ptr<MvProduct>& product : chain) {
    if (product->GetDimensionName().empty() || DiameterAt(*product, 0) != from) return false;
    from = DiameterAt(*product, 1);
  }
  return from == small;
}

// Rejected chain products are its to destroy; the others go to the table one by one.
std::vector<std::unique_ptr<MvProduct>> Own(std::vector<MvProduct*>& chain) {
  std::vector<std::unique_ptr<MvProduct>> owned;
  for (MvProduct* product : chain) owned.emplace_back(product);
  chain.clear();
  return owned;
}

// Whether the catalogue gave a piece of exactly that diameter.
bool OfDiameter(MvProduct* piece, double diameter) {
  return piece != nullptr && piece->GetDimension() != nullptr && piece->GetDimension()->EqDim() == diameter;
}

bool IsFlexibleDuct(MvProduct* product) {
  return VCircFlex::Cast(product) != nullptr || VCircFlex2::Cast(product) != nullptr;
}

// Turns the eccentric reducer x about the axis of its joint a so that the offset of
// its other end points towards the axis of the second end (s2), seen along the axis of
// the first (s1). A reducer without an offset, or ends on one axis, give no direction.
void AlignEccentricReducer(MvProduct* x, int a, const MvSituation& s1, const MvSituation& s2) {
  constexpr double kNoOffset = 1e-9;
  const AcGeVector3d normal = s1.xAxis.normal();
  const auto across = [&](const AcGePoint3d& point) {
    const AcGeVector3d v = point - s1.origin;
    return v - normal * v.dotProduct(normal);
  };
  const AcGeVector3d goal = across(s2.origin);
  const AcGeVector3d have = across(x->GetGlobalJointPosition(a == 0 ? 1 : 0));
  if (goal.length() <= kNoOffset || have.length() <= kNoOffset) return;
  MvSituation turned = x->GetGlobalJointSituation(a);
  turned.yAxis.rotateBy(have.angleTo(goal, turned.xAxis), turned.xAxis);
  x->RotateToSituation(a, turned, false);
}

}  // namespace

MvReductionCheck::End::End(MvProduct* product, int index)
    : product(product),
      index(index),
      joint(product != nullptr ? JointAt(*product, index) : nullptr),
      situation(product != nullptr ? product->GetGlobalJointSituation(index) : MvSituation()) {}

MvReductionCheck::MvReductionCheck(const Call& call, MvProduct* p1, MvProduct* p2, int j1, int j2, bool noOffset,
                                   bool offset)
    : call(call), first(p1, j1), second(p2, j2), noOffset(noOffset), offset(offset) {}

bool MvReductionCheck::Connect() {
  MvProduct* p1 = first.product;
  MvProduct* p2 = second.product;
  if (call.table == nullptr || p1 == nullptr || p2 == nullptr || p1 == p2 || call.depth > kMaxDepth) return false;
  // Fittings put at a taken or missing joint could never be joined there.
  if (first.joint == nullptr || second.joint == nullptr) return false;
  if (p1->connections.Find(first.index) || p2->connections.Find(second.index)) return false;
  if (Dispatch() == Outcome::kAtOnce) return false;
  UnifySystems();
  return r;
}

MvReductionCheck::Outcome MvReductionCheck::Dispatch() {
  MvJoint* a = first.joint;
  MvJoint* b = second.joint;
  if (const double difference =
          MvSystemResolver::InsulationDifference(first.product, second.product, first.index, second.index);
      difference != 0) {
    return InsulationStop(difference);
  }
  const std::string& fittingName = *call.fittingName;
  if (IsCircular(a) && IsCircular(b)) {
    if (Diameter(a) != Diameter(b)) return Reduction();
    if (IsCircFemale(a) && IsCircFemale(b)) return Coupling(VCircSpigotConnector::gpDesc);
    if (IsCircMale(a) && IsCircMale(b)) return Coupling(VCircStraight::gpDesc);
  }
  if (IsFlatOval(a) && IsFlatOval(b)) {
    const bool sameSize = Height(a) == Height(b) && Width(a) == Width(b);
    if (!sameSize) return FlatOvalReduction();
    if (fittingName == "VFlatOvalSBend" || fittingName == "VFlatOvalSEasyBend") return FlatOvalOffset();
    if (IsFlatOvalFemale(a) && IsFlatOvalFemale(b)) return FlatOvalConnector();
    if (IsFlatOvalMale(a) && IsFlatOvalMale(b)) return FlatOvalFittingConnector();
  }
  if (IsRectangular(a) && IsRectangular(b)) {
    if (fittingName == "VRectSBend") return RectSBend();
    if (!MvSystemResolver::DimensionOK(a, b, first.situation, second.situation) || fittingName == "VRectReducer")
      return RectReducer();
    if (!noOffset) return MatchingRectEnds();
  }
  const auto either = [&](bool (*one)(MvJoint*), bool (*other)(MvJoint*)) {
    return (one(a) && other(b)) || (other(a) && one(b));
  };
  if (either(IsCircular, IsRectangular)) return RectCircTransition();
  if (either(IsCircular, IsFlatOval)) return FlatOvalCircTransition();
  if (either(IsRectangular, IsFlatOval)) return FlatOvalRectTransition();
  if (either(IsCircFemale, IsTransfer)) return SocketConnector();
  r = first.product->ConnectWith(second.product, first.index, second.index);
  return Outcome::kFinalStep;
}

void MvReductionCheck::UnifySystems() {
  MvProduct* p1 = first.product;
  MvProduct* p2 = second.product;
  MvDisciplineBase* discipline = p1->GetDiscipline();
  if (discipline == nullptr || MvDisciplineVentVent::Cast(discipline) == nullptr) return;
  if (p1->systemClass != MvProduct::kUnsetSystemClass) {
    p2->systemClass = p1->systemClass;
    p2->systemName = p1->systemName;
  } else if (p2->systemClass != MvProduct::kUnsetSystemClass) {
    p1->systemClass = p2->systemClass;
    p1->systemName = p2->systemName;
  }
}

// --- Helpers.

MvReductionCheck::Owned MvReductionCheck::Ask(MvObjectClass* productClass, Measures measures,
                                              const std::string& range, const std::string& jointGroup) const {
  return MvEndFittings::Ask(call.selector, productClass, std::move(measures), range, jointGroup);
}

MvProduct* MvReductionCheck::Add(Owned product) const {
  MvProduct* added = product.release();
  call.table->AddProduct(added);
  return added;
}

void MvReductionCheck::Between(const End& atZero, MvProduct* fitting, const End& atOne) const {
  atZero.product->ConnectWith(fitting, atZero.index, 0);
  atOne.product->ConnectWith(fitting, atOne.index, 1);
}

void MvReductionCheck::Remove(MvProduct* fitting) const {
  fitting->DisconnectAll(call.table);
  call.table->DeleteProduct(fitting->GetId());
}

void MvReductionCheck::Withdraw(MvProduct* fitting, MvProduct* at) const {
  if (fitting->keepUnadjusted) at->keepUnadjusted = true;
  Remove(fitting);
}

bool MvReductionCheck::Nested(MvProduct* p1, int j1, MvProduct* p2, int j2) const {
  Call deeper = call;
  ++deeper.depth;
  return MvReductionCheck(deeper, p1, p2, j1, j2, false, true).Connect();
}

std::optional<bool> MvReductionCheck::ThroughPiece(const End& at, MvProduct* other, int otherIndex,
                                                   bool pieceFirst) const {
  const std::unique_ptr<MvJoint> world(at.product->GetGlobalJoint(at.index));
  MvProduct* piece = nullptr;
  if (!MvSystemResolver::AddSocketConnector(call.table, call.selector, at.product, world.get(), at.index, piece))
    return std::nullopt;
  const bool joined = pieceFirst ? Nested(piece, 1, other, otherIndex) : Nested(other, otherIndex, piece, 1);
  if (!joined) Withdraw(piece, at.product);
  return joined;
}

void MvReductionCheck::OnFirstEnd(MvProduct* fitting, int fittingJoint) const {
  if (second.product->IsStretchable())
    fitting->SetJointPosition(first.product->GetGlobalJointPosition(first.index), fittingJoint);
}

// --- The cases of circular ends.

// Only one end is lined: a stop at the lined end leads down to the plain size, and the
// stop's free end is joined to the other end, through a straight piece where that end
// is male and cannot stretch.
MvReductionCheck::Outcome MvReductionCheck::InsulationStop(double difference) {
  const End& lined = difference > 0 ? first : second;
  const End& plain = difference > 0 ? second : first;
  const std::unique_ptr<MvJoint> world(lined.product->GetGlobalJoint(lined.index));
  MvProduct* stop = nullptr;
  if (!MvSystemResolver::AddInsulationStop(call.table, call.selector, lined.product, world.get(), lined.index,
                                           std::abs(difference), stop)) {
    r = false;
    return Outcome::kFinalStep;
  }
  const std::optional<bool> throughPiece = ThroughPiece(plain, stop, 1, true);
  r = throughPiece ? *throughPiece : Nested(plain.product, plain.index, stop, 1);
  if (!r) Withdraw(stop, lined.product);
  return Outcome::kFinalStep;
}

// Two diameters: the chain of reducers from the big end to the small one, laid from P1
// towards P2 and joined to P2 at its end.
MvReductionCheck::Outcome MvReductionCheck::Reduction() {
  const bool reversed = Diameter(first.joint) < Diameter(second.joint);
  const End& big = reversed ? second : first;
  const End& small = reversed ? first : second;
  std::vector<MvProduct*> found;
  if (call.eccentric) {
    MvSystemResolver::GetCircExcReduction(big.joint, small.joint, call.selector, found);
  } else {
    MvSystemResolver::GetCircReduction(big.joint, small.joint, call.selector, found, false);
  }
  std::vector<Owned> chain = Own(found);
  if (chain.empty() || !LeadsDown(chain, Diameter(big.joint), Diameter(small.joint))) return Outcome::kAtOnce;

  MvProduct* p1 = first.product;
  MvProduct* p2 = second.product;
  for (const Owned& product : chain) {
    product->floor = p1->floor;
    product->systemName = p1->systemName;
    product->systemClass = p1->systemClass;
  }
  // Each product is entered at in and left at out: from its big end when laid from the
  // big side, else from its small end, the chain then laid in reverse.
  const int in = reversed ? 1 : 0;
  const int out = 1 - in;
  if (reversed) std::reverse(chain.begin(), chain.end());
  const MvSituation& s1 = first.situation;
  const MvSituation& s2 = second.situation;
  MvProduct* last = nullptr;
  for (Owned& owned : chain) {
    MvProduct* product = Add(std::move(owned));
    if (last == nullptr) {
      p1->ConnectWith(product, first.index, in);
      product->RotateToSituation(in, s1, true);
    } else {
      last->ConnectWith(product, out, in);
      product->RotateToSituation(in, last->GetGlobalJointSituation(out), true);
    }
    if (call.eccentric) AlignEccentricReducer(product, in, s1, s2);
    last = product;
  }

  // What stretches closes the gap to P2; else a straight piece at P2's male end does.
  if (p1->IsStretchable() || IsFlexibleDuct(p1) || last->IsStretchable()) {
    last->ConnectWith(p2, out, second.index);
  } else if (const std::optional<bool> throughPiece = ThroughPiece(second, last, out, false)) {
    r = *throughPiece;
  } else {
    last->ConnectWith(p2, out, second.index);
  }
  return Outcome::kFinalStep;
}

// Two ends of one diameter and one gender: a spigot connector between two female ends,
// a straight of its minimum length between two male ones.
MvReductionCheck::Outcome MvReductionCheck::Coupling(MvObjectClass* productClass) {
  const double diameter = Diameter(first.joint);
  Owned coupling = MvEndFittings::Ask(call.selector, productClass, diameter);
  if (!OfDiameter(coupling.get(), diameter)) return Outcome::kAtOnce;
  if (productClass == VCircStraight::gpDesc) coupling->SetLength(coupling->MinLength());
  MvProduct* added = Add(std::move(coupling));
  added->RotateToSituation(0, first.situation, true);
  Between(first, added, second);
  return Outcome::kFinalStep;
}

// A female end and a transfer end of one diameter: a socket connector, its joint 0 at
// the transfer end.
MvReductionCheck::Outcome MvReductionCheck::SocketConnector() {
  const bool firstFemale = IsCircFemale(first.joint);
  const End& female = firstFemale ? first : second;
  const End& transfer = firstFemale ? second : first;
  const double diameter = Diameter(female.joint);
  Owned connector = MvEndFittings::Ask(call.selector, VCircSocketConnector::gpDesc, diameter, "", "TeMa");
  if (!OfDiameter(connector.get(), diameter)) {
    r = false;
    return Outcome::kFinalStep;
  }
  MvProduct* added = Add(std::move(connector));
  added->RotateToSituation(0, transfer.situation, true);
  r = first.product->ConnectWith(added, first.index, firstFemale ? 1 : 0);
  if (r) r = second.product->ConnectWith(added, second.index, firstFemale ? 0 : 1);
  if (!r) Remove(added);
  return Outcome::kFinalStep;
}
