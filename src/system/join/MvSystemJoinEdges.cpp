/*
 * Joins two free product ends by trying one construction after another on copies of the product
 * table. A try makes a copy, reads the end situations from it, tests the geometry, adds and
 * connects fittings, adjusts the copy and asks a fit controller that was created before those
 * edits. A copy that passes is written over the working table as the last step. The members first,
 * second, j1, j2 and the join dimension carry data from the copying step to the later ones, so the
 * copy has to be made before they are read.
 */
#include "system/join/MvSystemJoinEdges.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <utility>

#include "filing/MvRectDim.h"
#include "joint/MvCircJoint.h"
#include "joint/MvJoint.h"
#include "object/MvClassFamily.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircFlex.h"
#include "products/rectangular/VRectStraight.h"
#include "selector/MvSelector.h"
#include "selector/MvWorkspace.h"
#include "settings/MvProjectSettings.h"
#include "system/edit/MvSystemEditor.h"
#include "system/edit/MvSystemFitController.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

using MvClassFamily::IsOfRegisteredClass;

namespace {

// The share of the longest flexible connection that a joiner bridges.
constexpr double kFlexReach = 0.9;
// Rectangular ends closer than this count as meeting where a straight would start.
constexpr double kMeetingDistance = 0.1;
// Bends of this angle (degrees) or more are refused.
constexpr double kAngleLimit = 91.0;

// Holds for products with joints 0 and 1: 0 gives |0 - 1| = 1 and 1 gives |1 - 1| = 0. A joint 2
// would give 1, which is not an opposite end.
int FarJoint(int joint) { return std::abs(joint - 1); }

// The two placements are the same to the last bit, so that taking one for the other
// changes nothing.
bool SamePlacement(const MvSituation& a, const MvSituation& b) {
  // Bit patterns make 0.0 and -0.0 differ and let a NaN equal an identical NaN. No tolerance
  // enters, so even the smallest drift counts as a change that SimpleAdjust has to undo.
  const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
  const auto same = [&bits](const auto& u, const auto& v) {
    return bits(u.x) == bits(v.x) && bits(u.y) == bits(v.y) && bits(u.z) == bits(v.z);
  };
  return same(a.origin, b.origin) && same(a.xAxis, b.xAxis) && same(a.yAxis, b.yAxis);
}

// The situation of the product's far joint turned round: its origin at the far end, its
// first axis running along the product towards the free end at joint.
MvSituation ReversedFar(MvProduct* product, int joint) {
  // Two ends read this way have axes that both run from the far ends towards the gap. The result
  // does not depend on where the free end lies now, so that end may be stretched afterwards.
  return product->GetGlobalJointSituation(FarJoint(joint)).Opposite();
}

// The allowed bend angle (degrees) nearest to the angle (radians): of the global bend
// angles, or of the product's discipline for the size when it has one.
double SnappedAngle(double radians, double size, MvProduct* product, bool fromDiscipline) {
  // Without the flag, size and product are not read. With it, a product that has no discipline
  // falls back to the global angles, and the second one-bend try of DoJoin then gets the same
  // angle as the first.
  if (!fromDiscipline) return MvGe::GetDiscreteBendAngle(radians);
  MvDisciplineBase* discipline = product->GetDiscipline();
  return discipline != nullptr ? MvGe::GetDiscreteBendAngle(radians, size, discipline)
                               : MvGe::GetDiscreteBendAngle(radians);
}

// A bend angle the joiners make: positive, within the tolerance of the exact angle and
// below the limit.
bool Workable(double angle, double exact) {
  // An angle of 0 would be a straight run, 90 still lies below the limit of 91, and a snapped
  // angle too far from the exact one would turn the second leg off its axis.
  return angle > 0.0 && MvGe::IsTolerant(std::abs(angle - exact)) && angle < kAngleLimit;
}

}  // namespace

MvSystemJoinEdges::MvSystemJoinEdges(MvWorkspace* workspace, MvProductTable* workingTable, MvProductId firstId,
                                     MvProductId secondId, int firstJoint, int secondJoint)
    : MvSystemJoin(workspace, workingTable, firstId, secondId, firstJoint, secondJoint) {}

MvSystemJoinEdges::MvSystemJoinEdges(const MvSystemJoinEdges& other)
    : MvSystemJoin(other), twoBendSolutions(CopySolutions(other.twoBendSolutions)) {}

MvSystemJoinEdges& MvSystemJoinEdges::operator=(const MvSystemJoinEdges& other) {
  // Without this test a self-assignment would delete the bends in Clear and then copy from the
  // emptied list.
  if (this == &other) return *this;
  MvSystemJoin::operator=(other);
  Clear();
  twoBendSolutions = CopySolutions(other.twoBendSolutions);
  return *this;
}

MvSystemJoinEdges::~MvSystemJoinEdges() { Clear(); }

void MvSystemJoinEdges::Clear() { DeleteSolutions(twoBendSolutions); }

MvProductTable* MvSystemJoinEdges::CreateTemporaryTable(MvProduct*& firstProduct, MvProduct*& secondProduct) {
  return CreateOwnTemporaryTable(firstProduct, secondProduct);
}

bool MvSystemJoinEdges::SetTemporaryTable(MvProductTable& source, MvProductTable& target, MvProduct*& firstProduct,
                                          MvProduct*& secondProduct) {
  MvSystemJoin::SetTemporaryTable(source, target, firstProduct, secondProduct);
  if (MvProduct* straight = StraightInserted(&target, firstProduct, j1, true)) {
    firstProduct = straight;
    // The reference parameter and the member must name the same product, because some tries read
    // the member and ignore the pointer handed back.
    first = straight;
    SetDimension(straight->joints[0]->GetDimension());
  }
  // The dimension is not set again here, so the second end has no say in the size of the fittings.
  if (MvProduct* straight = StraightInserted(&target, secondProduct, j2, true)) {
    secondProduct = straight;
    second = straight;
  }
  return true;
}

bool MvSystemJoinEdges::SetTemporaryTable(MvProductTable& target, MvProduct*& firstProduct,
                                          MvProduct*& secondProduct) {
  return SetTemporaryTable(*workingTable, target, firstProduct, secondProduct);
}

void MvSystemJoinEdges::Accept(MvProductTable* table) { workingTable->Set(table); }

bool MvSystemJoinEdges::DoJoin(bool twoBends) {
  // The chain stops at the first success, so a later try starts from a working table that is still
  // unchanged. The one-bend try runs twice, first with the global angles, then with the
  // discipline's; neither run asks for an exact angle.
  return TryConnectDirectly() || TryConnectWithOneBend(false, false) || TryConnectWithOneBend(true, false) ||
         TryConnectWithReducer(false, "") || (twoBends && CreateTwoBendSolution(0));
}

bool MvSystemJoinEdges::TryConnectFlex() {
  if (workspace->GetSettings()->flexConnection.flexMode == FlexConnectionSetting::eNoFlex) return false;
  if (!IsAirTerminal(workingTable->GetProduct(firstId)) && !IsAirTerminal(workingTable->GetProduct(secondId)))
    return false;
  if (TryConnectBendFlex()) return true;
  MvProduct* one = nullptr;
  MvProduct* other = nullptr;
  std::unique_ptr<MvProductTable> table(MvSystemJoin::CreateTemporaryTable(one, other));
  if (TryConnectFlex(table.get(), one, other, j1, j2)) return true;
  // The swapped attempt needs a new copy, because the failed one may already have stretched the
  // duct or added products to the old copy.
  table.reset(MvSystemJoin::CreateTemporaryTable(one, other));
  return TryConnectFlex(table.get(), other, one, j2, j1);
}

bool MvSystemJoinEdges::TryConnectBendFlex() {
  if (workspace->GetSettings()->flexConnection.flexMode != FlexConnectionSetting::eFlexWithBend) return false;
  MvProduct* one = nullptr;
  MvProduct* other = nullptr;
  std::unique_ptr<MvProductTable> table(MvSystemJoin::CreateTemporaryTable(one, other));
  // The overload refuses a product in the terminal's role that is no air terminal, so trying both
  // orders settles which end is the terminal.
  if (TryConnectBendFlex(table.get(), one, other, j1, j2)) return true;
  table.reset(MvSystemJoin::CreateTemporaryTable(one, other));
  return TryConnectBendFlex(table.get(), other, one, j2, j1);
}

bool MvSystemJoinEdges::TryConnectFlex(MvProductTable* table, MvProduct* terminal, MvProduct* other,
                                       int terminalJoint, int otherJoint) {
  if (table == nullptr) return false;
  const MvSystemFitController controller(table);
  if (!CompatibleSystems(terminal, other) || !IsAirTerminal(terminal)) return false;
  MvJoint* terminalEnd = JointAt(terminal, terminalJoint);
  if (MvCircJoint::Cast(terminalEnd) == nullptr) return false;

  const MvSituation s1 = terminal->GetGlobalJointSituation(terminalJoint);
  // A stretchable duct is measured from its far end, since its free end may still move. Any other
  // product is measured from the joint itself, where a straight can be added.
  const MvSituation s2 =
      other->IsStretchable() ? ReversedFar(other, otherJoint) : other->GetGlobalJointSituation(otherJoint);
  const AcGeVector3d v = s2.xAxis;
  const double angle = v.angleTo(s1.origin - s2.origin);
  // The point on the duct's axis nearest to the terminal: a terminal 500 away at 60 degrees gives
  // 500 * cos 60 = 250 along the axis. Beyond 90 degrees the projection would fall behind the
  // origin, so the origin is taken instead.
  const AcGePoint3d foot = angle > std::numbers::pi / 2
                               ? s2.origin
                               : MvGe::Polar(s2.origin, v, s2.origin.distanceTo(s1.origin) * std::cos(angle));
  const double flexMax = workspace->GetSettings()->flexConnection.maxFlexLength;
  // The usable length is spent on the offset from the axis first, and the rest may run along it.
  // With a maximum of 1000 and an offset of 300, 900 - 300 = 600 remains; an offset above 900
  // leaves a negative rest and ends the try.
  const double reach = kFlexReach * flexMax - foot.distanceTo(s1.origin);
  if (reach < 0.0) return false;
  if (foot.distanceTo(s2.origin) > reach) {
    // The duct's end is pulled up to the reach of the flexible duct, its far end kept.
    if (!other->IsStretchable()) {
      other = StraightInserted(table, other, otherJoint, true);
      if (other == nullptr) return false;
    }
    const int farJoint = FarJoint(otherJoint);
    const AcGePoint3d far = other->GetGlobalJointPosition(farJoint);
    // With 600 left and a foot 2000 from the far end, the duct ends at 2000 - 600 = 1400. The far
    // position is read before this call and set again after it, so a shift of that end is undone.
    other->StretchJointPosition(otherJoint, MvGe::Polar(foot, -v, reach));
    other->SetJointPosition(far, farJoint);
  }

  // A first end that is not circular leaves no join diameter: the duct takes the
  // terminal's.
  const double diameter = joinDiameter > 0.0 ? joinDiameter : terminalEnd->GetDimension()->GetWidth();
  auto* flex = dynamic_cast<VCircFlex*>(
      workspace->GetSelector()->NewProduct(VCircFlex::gpDesc, diameter, "", "", "", ""));
  if (flex == nullptr) return false;
  table->AddProduct(flex);
  flex->SetControlPoints(terminal->GetGlobalJointSituation(terminalJoint),
                         other->GetGlobalJointSituation(otherJoint));
  terminal->keepUnadjusted = true;
  other->keepUnadjusted = true;
  // Whether the two ends took the duct is for the fit check to say.
  Connect(table, flex, terminal, 0, terminalJoint);
  Connect(table, other, flex, otherJoint, 1);
  MvSystemResolver::CompleteAdjust(table, terminal);
  MvSystemResolver::CompleteAdjust(table, other);
  if (!controller.HasCorrectFit(table)) return false;
  Accept(table);
  return true;
}

bool MvSystemJoinEdges::TryConnectBendFlex(MvProductTable* table, MvProduct* terminal, MvProduct* other,
                                           int terminalJoint, int otherJoint) {
  if (table == nullptr) return false;
  const MvSystemFitController controller(table);
  if (!CompatibleSystems(terminal, other) || !IsAirTerminal(terminal)) return false;
  if (MvCircJoint::Cast(JointAt(terminal, terminalJoint)) == nullptr) return false;
  // The bend's place on the axis decides where the duct ends, so a product that cannot stretch
  // first gets a straight that can.
  if (!other->IsStretchable()) {
    other = StraightInserted(table, other, otherJoint, true);
    if (other == nullptr) return false;
  }

  firstSituation = terminal->GetGlobalJointSituation(terminalJoint);
  secondSituation = ReversedFar(other, otherJoint);
  const MvSituation& s1 = firstSituation;
  const MvSituation& s2 = secondSituation;
  AcGePoint3d onTerminalLine;
  AcGePoint3d corner;
  // The two lines need not cross. Each has its own nearest point; the bend goes to the one on the
  // duct's line, and the flexible duct bridges the gap to the terminal.
  if (!MvGe::ClosestValidPoints(s1.origin, s1.xAxis, s2.origin, s2.xAxis, onTerminalLine, corner)) return false;
  // Both axes run towards the corner, so the turn is what they lack to 180 degrees: axes 135
  // degrees apart need a bend of 45, and opposed axes need none.
  const double turn = std::numbers::pi - s1.xAxis.angleTo(s2.xAxis);
  const double exact = RadToDeg(turn);
  const double angle = SnappedAngle(turn, joinDiameter, other, true);
  const double reach =
      kFlexReach * workspace->GetSettings()->flexConnection.maxFlexLength - corner.distanceTo(s1.origin);
  if (!Workable(angle, exact) || reach < 0.0) return false;

  MvProduct* bend = NewBend(angle, joinDimension.get(), corner, s1.xAxis, s2.xAxis, s1.yAxis);
  if (bend == nullptr) return false;
  table->AddProduct(bend);
  SetProperties(bend);
  auto* flex =
      dynamic_cast<VCircFlex*>(workspace->GetSelector()->NewProduct(VCircFlex::gpDesc, joinDiameter, "", "", "", ""));
  if (flex == nullptr) return false;
  table->AddProduct(flex);
  flex->SetControlPoints(terminal->GetGlobalJointSituation(terminalJoint), bend->GetGlobalJointSituation(0));
  terminal->keepUnadjusted = true;
  if (!Connect(table, terminal, flex, terminalJoint, 0) || !Connect(table, flex, bend, 1, 0) ||
      !Connect(table, bend, other, 1, otherJoint))
    return false;
  MvSystemResolver::SimpleAdjust(table, false, false, false);
  MvSystemResolver::FixStraights(table);
  if (!controller.HasCorrectFit(table)) return false;
  Accept(table);
  return true;
}

bool MvSystemJoinEdges::TryConnectDirectly() {
  if (TryConnectFlex()) return true;
  MvProductTable table;
  MvProduct* one = nullptr;
  MvProduct* other = nullptr;
  SetTemporaryTable(table, one, other);
  if (!CompatibleSystems(first, second)) return false;
  const MvSystemFitController controller(&table);

  const int k2 = FarJoint(j2);
  const MvSituation s1 = ReversedFar(first, j1);
  const MvSituation s2 = ReversedFar(second, j2);
  MvJoint* end1 = JointAt(first, j1);
  MvJoint* end2 = JointAt(second, j2);
  if (end1 == nullptr || end2 == nullptr) return false;
  if (!MvGe::IsEqual(s2.origin - s1.origin, s1.xAxis)) return false;
  // Facing each other as well: the second axes must agree, not only the lines.
  const AcGePoint3d middle = MvGe::MiddlePoint(s1.origin, s2.origin);
  // Both copies get the same origin, which leaves IsOppositeTo only the directions of the axes to
  // compare.
  MvSituation atMiddle1 = s1;
  MvSituation atMiddle2 = s2;
  atMiddle1.origin = middle;
  atMiddle2.origin = middle;
  if (!atMiddle1.IsOppositeTo(atMiddle2, 0)) return false;
  if (!MvSystemResolver::DimensionOK(end1, end2, s1, s2)) return false;
  if (MvCircJoint::Cast(end1) != nullptr && first->setName != second->setName) return false;

  MvProductConnection* record = nullptr;
  MvProduct* beyond = second->GetConnProduct(k2, &table, record);
  if (record != nullptr) {
    if (beyond == nullptr) return false;
    // The joint number is read before Disconnect takes away the connection that the record
    // describes.
    const int beyondJoint = record->otherJointIndex;
    second->Disconnect(k2, &table);
    if (!Connect(&table, beyond, first, beyondJoint, j1)) return false;
  } else {
    // Nothing is connected behind the second product, so the first grows to its far end: with the
    // first from 0 to 1000 and the second from 2000 to 3000, the first then runs from 0 to 3000.
    first->StretchJointPosition(j1, s2.origin);
  }
  MvSystemResolver::FixStraights(&table);
  // The outlets are moved while the second product still counts as live; it gets its deleted mark
  // only after the fit check.
  MvSystemEditor::MoveSoftJoints(second, first, &table);
  if (!controller.HasCorrectFit(&table)) return false;
  second->deleted = true;
  Accept(&table);
  return true;
}

bool MvSystemJoinEdges::TryConnectWithOneBend(bool angleFromDiscipline, bool exactAngle) {
  MvProduct* one = nullptr;
  MvProduct* other = nullptr;
  std::unique_ptr<MvProductTable> table(CreateTemporaryTable(one, other));
  const MvSystemFitController controller(table.get());
  if (!CompatibleSystems(first, second)) return false;
  const MvSituation s1 = ReversedFar(first, j1);
  const MvSituation s2 = ReversedFar(second, j2);
  AcGePoint3d corner;
  if (!MvGe::Intersection(s1.origin, s1.xAxis, s2.origin, s2.xAxis, corner)) return false;
  const double turn = std::numbers::pi - s1.xAxis.angleTo(s2.xAxis);
  const double exact = RadToDeg(turn);
  double angle = SnappedAngle(turn, joinDiameter, second, angleFromDiscipline);
  const bool rectangular = MvRectDim::Cast(joinDimension.get()) != nullptr;
  // An exact 47.3 that snaps to 45 is 2.3 off, so a rectangular bend is made with 47.3, while 45.4
  // stays at 45. A circular bend without exactAngle keeps the snap and has to pass the tolerance
  // in Workable.
  if ((rectangular || exactAngle) && std::abs(exact - angle) >= 1.0) angle = exact;
  if (!Workable(angle, exact)) return false;

  MvProduct* bend =
      MvSystemJoin::NewBend(workspace, angle, joinDimension.get(), corner, s1.xAxis, s2.xAxis, s1.yAxis, exactAngle);
  if (bend == nullptr) return false;
  table->AddProduct(bend);
  SetProperties(bend);

  if (MvRectDim::Cast(bend->GetDimension()) != nullptr) {
    // A straight that the copy put at an end, where the bend leaves it no length, goes:
    // the bend meets the product it was put on.
    const AcGePoint3d cross = bend->GetCrossPoint();
    const auto dropStraight = [&](MvProduct*& current, int& joint, const MvProductId& id, int bendJoint,
                                  const AcGePoint3d& start) {
      // A straight made by the copy has no handle text. If the working table itself holds a
      // rectangular straight under this id, the end is real ducting and stays.
      if (!current->handle.text.empty() || IsOfRegisteredClass<VRectStraight>(workingTable->GetProduct(id))) return;
      // With the start 250.05 from the cross point and the bend's joint 250 from it, the 0.05
      // between them is below 0.1, so no length is left for a straight.
      if (std::abs(start.distanceTo(cross) - bend->GetGlobalJointPosition(bendJoint).distanceTo(cross)) >=
          kMeetingDistance)
        return;
      MvProductConnection* record = nullptr;
      MvProduct* behind = current->GetConnProduct(FarJoint(joint), table.get(), record);
      if (behind == nullptr) return;
      // Writes through to j1 or j2, because the product behind numbers its joints itself and the
      // Connect calls below need its number. It is read before DisconnectAll drops the connection.
      joint = record->otherJointIndex;
      current->deleted = true;
      current->DisconnectAll(table.get());
      current = behind;
    };
    dropStraight(first, j1, firstId, 0, s1.origin);
    dropStraight(second, j2, secondId, 1, s2.origin);
  }
  if (!Connect(table.get(), bend, first, 0, j1) || !Connect(table.get(), bend, second, 1, j2)) return false;
  SimpleAdjust(table.get());
  MvSystemResolver::FixStraights(table.get());
  if (!controller.HasCorrectFit(table.get())) return false;
  Accept(table.get());
  return true;
}

bool MvSystemJoinEdges::TryConnectWithReducer(bool noOffset, std::string fittingName) {
  MvProductTable table;
  MvProduct* one = nullptr;
  MvProduct* other = nullptr;
  SetTemporaryTable(table, one, other);
  const MvSystemFitController controller(&table);
  const AcGeVector3d axis1 = first->GetGlobalJointSituation(j1).xAxis;
  const AcGeVector3d axis2 = second->GetGlobalJointSituation(j2).xAxis;
  const double angle = RadToDeg(axis1.angleTo(axis2));
  // The axes may point the same way (0) or against each other (180); a difference of 45 fails both
  // tests.
  if (!MvGe::IsTolerant(angle) && !MvGe::IsTolerant(180.0 - angle)) return false;

  if (IsOfRegisteredClass<VRectStraight>(first) && first->handle.text.empty()) {
    // The reducer goes straight onto the product that the copy gave a straight.
    MvProductConnection* record = nullptr;
    if (MvProduct* behind = first->GetConnProduct(0, &table, record)) {
      j1 = record->otherJointIndex;
      first->DisconnectAll(&table);
      table.DeleteProduct(first->GetId());
      first = behind;
    }
  }
  MvSelector* selector = workspace->GetSelector();
  const std::string range = selector->GetCurrent();
  const bool connected = MvSystemResolver::ConnectWithReductionCheck(&table, selector, first, second, j1, j2, false,
                                                                     false, fittingName, noOffset, true);
  // The range is put back before the result is tested, so a failed reduction restores it as well.
  selector->SetCurrent(range);
  if (!connected) return false;
  MvSystemResolver::FixStraights(&table);
  if (!controller.HasCorrectFit(&table)) return false;
  Accept(&table);
  return true;
}

bool MvSystemJoinEdges::SimpleAdjust(MvProductTable* table) {
  MvProduct* a = table->GetProduct(firstId);
  MvProduct* b = table->GetProduct(secondId);
  // What each of the two keeps: a stretchable one its far end, any other its placement.
  struct Kept {
    MvProduct* product;
    int farJoint;
    MvSituation placement;
    MvSituation far;
  };
  const auto keep = [](MvProduct* product, int joint) {
    Kept kept{product, FarJoint(joint), {}, {}};
    if (product == nullptr) return kept;
    kept.placement = product->situation;
    if (product->IsStretchable()) kept.far = product->GetGlobalJointSituation(kept.farJoint);
    return kept;
  };
  // The joints given at construction are used because j1 and j2 may by now belong to other
  // products, as after dropStraight. Both states have to be taken before CompleteAdjust moves
  // anything.
  const Kept kept[] = {keep(a, firstJointOfConstruction), keep(b, secondJointOfConstruction)};
  MvSystemResolver::CompleteAdjust(table, first);
  for (const Kept& k : kept) {
    if (k.product == nullptr) continue;
    // Placing a stretchable product by its far joint lets it keep a length that the adjustment
    // changed; any other product takes its old placement back whole.
    if (k.product->IsStretchable())
      k.product->RotateToSituation(k.farJoint, k.far, false);
    else
      k.product->situation = k.placement;
  }
  // Only the products whose placement differs from the working table's are changed, so
  // that a table that shares its products clones only those.
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    const MvProduct* product = it.ReadCurrentProduct();
    if (product == nullptr || product == a || product == b) continue;
    const MvProduct* original = workingTable->ReadProduct(product->id);
    // A product the working table does not hold, such as the new bend, stays where the adjustment
    // put it.
    if (original == nullptr || SamePlacement(product->situation, original->situation)) continue;
    if (MvProduct* moved = table->GetProduct(product->id)) moved->situation = original->situation;
  }
  return true;
}
