/*
 * Divides a product's centre line into straight pieces by running geometric rules over world
 * copies of its joints. Each creation call works between Begin, which drops held pieces and loads
 * fresh copies, and Finish, which links touching pieces and hands them over. The rules share two
 * lists: joints, where a used-up copy leaves an empty entry that later rules pass over, and
 * subSections, which the branch rule both searches and splits. The order of the rules therefore
 * decides the outcome: a joint spent on a main run can no longer become a branch, and a branch
 * needs a piece that is already held.
 */
#include "outline/MvSubSectionCreator.h"

#include <string>
#include <utility>

#include "acge/AcGeContext.h"
#include "acge/AcGeVector3d.h"
#include "outline/MvSubSection.h"
#include "outline/MvSubSectionEnd.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "joint/MvJoint.h"
#include "joint/MvJointIterator.h"
#include "object/MvClassFamily.h"
#include "product/MvProduct.h"
#include "products/circular/VCircEndCap.h"
#include "products/equipment/VAirHandler.h"
#include "products/flatoval/VFlatOvalEndCap.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectEndCap.h"
#include "util/MvGe.h"

namespace {

// How far past either end of a piece the foot of a branch may lie (half of it on each
// side): the sum of its distances to the two ends may exceed the piece's length by this.
constexpr double kBranchAllowance = 5.0;

AcGePoint3d Position(const MvJoint& joint) { return joint.situation.origin; }
// The x axis of a joint points out of the product, so searches for legs that meet inside it use
// Inward instead.
AcGeVector3d Direction(const MvJoint& joint) { return joint.situation.xAxis; }
// Into the product: the reversed direction.
AcGeVector3d Inward(const MvJoint& joint) { return -joint.situation.xAxis; }

// The first entry from the iterator's position on that holds a joint.
void SkipEmpty(MvJointIterator& visit) {
  while (!visit.Done() && !visit.Joint()) visit++;
}

// The joints a fresh visit in this mode yields; empty entries do not count.
int CountJoints(const MvJointPList& list, bool hardOnly) {
  int count = 0;
  for (MvJointIterator visit(&list, hardOnly); !visit.Done(); visit++) count += visit.Joint() != nullptr;
  return count;
}

// Calls pair(firstIndex, first, secondIndex, second) for the pairs of joints in visiting
// order until it answers true (then true). For a first joint with index k the second is
// sought from the entry with index k + 1 on, taken whatever its kind; the entries after
// it are visited in the list's mode. Without an entry k + 1 the first joint pairs with none.
template <class Pair>
bool ForEachPair(const MvJointPList& list, bool hardOnly, Pair pair) {
  for (MvJointIterator first(&list, hardOnly); !first.Done(); first++) {
    if (!first.Joint()) continue;
    MvJointIterator second(&list, hardOnly);
    // With entries 0, 1 and 3 the pairs tried are 0-1 and 0-3; joint 1 finds no entry 2, so 1-3 is
    // not tried.
    if (!second.Find(first.Index() + 1)) continue;
    for (; !second.Done(); second++) {
      if (second.Joint() && pair(first.Index(), *first.Joint(), second.Index(), *second.Joint())) return true;
    }
  }
  return false;
}

// Products that CreateSubSectionsForCalc always splits into one leg per joint to the centre,
// however many joints they have.
bool IsStarProduct(const MvProduct* product) {
  return MvClassFamily::IsOfRegisteredClass<VAirHandler>(product) ||
         MvClassFamily::IsOfRegisteredClass<VDynamicGeometryProduct>(product);
}

// Both calculation calls branch on this: one then skips its hard-first and branching passes, the
// other replaces the main run by outlets from joint 2.
bool IsPlenumChamber(const MvProduct* product) {
  return MvClassFamily::IsOfRegisteredClass<VPlenumChamber>(product);
}

// For these CreateSubSectionsForCalcDim visits soft joints too, both when it counts the joints and
// when it picks those of the main run.
bool IsEndCap(const MvProduct* product) {
  return MvClassFamily::IsOfRegisteredClass<VRectEndCap>(product) ||
         MvClassFamily::IsOfRegisteredClass<VCircEndCap>(product) ||
         MvClassFamily::IsOfRegisteredClass<VFlatOvalEndCap>(product);
}

// Compares points only, since centres and junctions all carry the index -1 and could not be told
// apart by it.
bool Touches(const MvSubSectionEnd& a, const MvSubSectionEnd& b) {
  return a.point.distanceTo(b.point) < MvGe::DistTol();
}

}  // namespace

MvSubSectionCreator::MvSubSectionCreator(bool) {}

// Only pieces still held are deleted here; Finish has already taken those handed to a caller out
// of the list.
MvSubSectionCreator::~MvSubSectionCreator() {
  ClearSubSections();
  DeleteJoints();
}

// A rule that answers true has used up at least one joint copy and no rule adds any, so each loop
// ends at the latest when the copies run out.
void MvSubSectionCreator::CreateSubSections(MvProduct* product, std::vector<MvSubSection*>* result,
                                            bool singleToCentre) {
  Begin(product, singleToCentre);
  CreateMainSubSectionI(product->GetCenter(), true);
  // Joints whose inward ray reaches a held piece within the tolerance become branches first;
  // otherwise the next rule could pair them up as legs of their own.
  while (CreateBranchSubSection(MvGe::DistTol())) {
  }
  // Pairs of two hard joints go first, so that a hard joint is not spent on a nearer soft one.
  while (CreateMainSubSectionII(true)) {
  }
  while (CreateMainSubSectionII(false)) {
  }
  // The last pass drops the limit on the gap, to attach joints that no stricter rule could place.
  while (CreateBranchSubSection(-1.0)) {
  }
  Finish(product, result);
}

void MvSubSectionCreator::CreateSubSectionsForCalc(MvProduct* product, std::vector<MvSubSection*>* result,
                                                   int entryJoint, bool singleToCentre) {
  Begin(product, singleToCentre);
  // An entry joint the product does not have leaves nothing to start from.
  if (const MvJoint* entry = JointAt(entryJoint)) {
    const int jointCount = joints.NumberOfHardJoints() + joints.NumberOfSoftJoints();
    if (jointCount == 1 || IsStarProduct(product)) {
      const AcGePoint3d centre = product->GetCenter();
      // The copies are not used up here, because the list is being walked; Finish deletes them.
      for (const auto& [index, joint] : joints.GetEntries())
        if (joint) Append(*joint, {Position(*joint), index}, {centre, -1});
    } else {
      const bool plenum = IsPlenumChamber(product);
      if (!plenum) {
        // Hard legs must exist before the branch pass below, which only looks at pieces made from
        // hard joints. Soft joints that find no such leg get their own leg from the entry in the
        // last loop.
        while (CreateMainSubSectionIII(entryJoint, true)) {
        }
      }
      if (product->IsStretchable() && !plenum && entry->IsHard()) {
        while (CreateBranchSubSectionForStraight(-1.0)) {
        }
      }
      AppendTerminalPath(product, entryJoint);
      while (CreateMainSubSectionIII(entryJoint, false)) {
      }
    }
    // The entry is used up last because every leg and the terminal path start from its copy.
    UseUp(entryJoint);
  }
  Finish(product, result);
}

void MvSubSectionCreator::CreateSubSectionsForCalcDim(MvProduct* product, std::vector<MvSubSection*>* result,
                                                      int entryJoint, bool singleToCentre) {
  Begin(product, singleToCentre);
  if (JointAt(entryJoint)) {
    const bool hardOnly = !IsEndCap(product);
    const int visited = CountJoints(joints, hardOnly);
    if (visited == 1) {
      MvJointIterator visit(&joints, hardOnly);
      SkipEmpty(visit);
      Append(*visit.Joint(), {Position(*visit.Joint()), visit.Index()}, {product->GetCenter(), -1});
    } else if (IsPlenumChamber(product)) {
      // Every outlet from joint 2; without a joint 2 from the zero point.
      AcGePoint3d reference(0.0, 0.0, 0.0);
      for (MvJointIterator visit(&joints, hardOnly); !visit.Done(); visit++) {
        const MvJoint* joint = visit.Joint();
        if (!joint) continue;
        if (visit.Index() == 2) {
          reference = Position(*joint);
        } else if (visit.Index() > 2) {
          Append(*joint, {reference, 2}, {Position(*joint), visit.Index()})->product = product;
        }
      }
    } else if (visited > 1) {
      CreateMainRun(product, hardOnly);
      AppendTerminalPath(product, entryJoint);
    }
    UseUp(entryJoint);
  }
  Finish(product, result);
}

// Needs at least two joints in the list's visiting mode, which the caller has counted; otherwise
// the references to the visited joints below would be null.
void MvSubSectionCreator::CreateMainRun(MvProduct* product, bool hardOnly) {
  int first = 0;
  int second = 1;
  product->GetInsertJointIndices(first, second);
  MvJointIterator visit(&joints, hardOnly);
  SkipEmpty(visit);
  const MvJoint& made = *visit.Joint();
  // The insert indices are kept where such joints exist, else the first and second visited joints
  // step in. With insert joints 0 and 1 but only joints 1 and 2 present, first becomes 1, second
  // then equals it and becomes 2.
  if (!JointAt(first)) first = visit.Index();
  visit++;
  SkipEmpty(visit);
  if (second == first || !JointAt(second)) second = visit.Index();

  const AcGePoint3d start = Position(*JointAt(first));
  const AcGePoint3d end = Position(*JointAt(second));
  MvSubSection* main = Append(made, {start, first}, {end, second});
  // Set now rather than left to Finish, because BreakUp reads the product's joint 0 through this
  // pointer to choose the cross-section of the new piece.
  main->product = product;

  // The pieces of the main run, split further by every branch.
  std::vector<MvSubSection*> run{main};
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (!joint) continue;
    const AcGePoint3d position = Position(*joint);
    // Passes over the two joints of the main run, and any other joint lying at the same points,
    // which would give a branch without length.
    if (MvGe::IsEqual(position, start) || MvGe::IsEqual(position, end)) continue;
    const AcGePoint3d junction = MvGe::ClosestPoint(start, end, position);
    Append(*joint, {position, index}, {junction, -1})->product = product;
    // For a run from 0 to 1000 with branches at 300 and 700, the first split leaves 0-300 and
    // 300-1000; the second finds 700 in the latter and leaves 300-700 and 700-1000.
    for (MvSubSection* piece : run) {
      if (!MvGe::IsInBetween(piece->firstEnd.point, piece->secondEnd.point, junction, MvGe::DistTol())) continue;
      if (MvSubSection* split = BreakUp(piece, junction, piece->firstEnd.point, piece->secondEnd.point))
        run.push_back(split);
      // Leaving the loop at once is required: push_back may have moved the vector's storage and so
      // invalidated the loop's iterators.
      break;
    }
  }
}

bool MvSubSectionCreator::CreateMainSubSectionI(AcGePoint3d centre, bool hardOnly) {
  const int count = CountJoints(joints, hardOnly);
  MvJointIterator visit(&joints, hardOnly);
  SkipEmpty(visit);
  if (count == 1 && singleJointToCentre) {
    const int index = visit.Index();
    Append(*visit.Joint(), {Position(*visit.Joint()), index}, {centre, -1});
    UseUp(index);
    return true;
  }
  if (count == 2) {
    // The two ends of the product, whichever way they face.
    const int firstIndex = visit.Index();
    const MvJoint& first = *visit.Joint();
    visit++;
    SkipEmpty(visit);
    const int secondIndex = visit.Index();
    Append(first, {Position(first), firstIndex}, {Position(*visit.Joint()), secondIndex});
    // The copies may only go after Append has read the cross-section and positions from them.
    UseUp(firstIndex);
    UseUp(secondIndex);
    return true;
  }
  int firstIndex = 0;
  int secondIndex = 0;
  const bool found = ForEachPair(joints, hardOnly, [&](int a, const MvJoint& first, int b, const MvJoint& second) {
    if (!first.IsPossiblePairTo(second)) return false;
    Append(first, {Position(first), a}, {Position(second), b});
    firstIndex = a;
    secondIndex = b;
    return true;
  });
  if (!found) return false;
  UseUp(firstIndex);
  UseUp(secondIndex);
  return true;
}

// Looks through all the pairs before making anything, as the callback always answers false, and
// keeps the one with the smallest gap between its inward rays.
bool MvSubSectionCreator::CreateMainSubSectionII(bool bothHard) {
  const MvJoint* bestA = nullptr;
  const MvJoint* bestB = nullptr;
  int indexA = 0;
  int indexB = 0;
  double bestGap = 0.0;
  ForEachPair(joints, false, [&](int a, const MvJoint& first, int b, const MvJoint& second) {
    if (bothHard && !(first.IsHard() && second.IsHard())) return false;
    double gap = 0.0;
    if (!MvGe::ClosestValidDistance(Position(first), Inward(first), Position(second), Inward(second), gap))
      return false;
    // On equal gaps the pair found first stays.
    if (!bestA || gap < bestGap) {
      bestA = &first;
      bestB = &second;
      indexA = a;
      indexB = b;
      bestGap = gap;
    }
    return false;
  });
  if (!bestA) return false;

  AcGePoint3d onA;
  AcGePoint3d onB;
  // Take A at (0,0,0) facing inward along +x and B at (500,300,0) along -y: both legs end at
  // (500,0,0). With B raised by 20 in z, onB is (500,0,20), and a third piece of length 20, with
  // A's cross-section, bridges the two if 20 exceeds the tolerance.
  MvGe::ClosestPoints(Position(*bestA), Direction(*bestA), Position(*bestB), Direction(*bestB), onA, onB);
  Append(*bestA, {Position(*bestA), indexA}, {onA, -1});
  if (onA.distanceTo(onB) > MvGe::DistTol()) {
    Append(*bestB, {Position(*bestB), indexB}, {onB, -1});
    Append(*bestA, {onA, -1}, {onB, -1});
  } else {
    Append(*bestB, {Position(*bestB), indexB}, {onA, -1});
  }
  UseUp(indexA);
  UseUp(indexB);
  return true;
}

// Each leg starts at the entry but takes its cross-section and hard flag from the joint it leads
// to. The entry copy stays, so that repeated calls can start from it again.
bool MvSubSectionCreator::CreateMainSubSectionIII(int entryJoint, bool hardOnly) {
  const MvJoint* entry = JointAt(entryJoint);
  if (!entry) return false;
  for (MvJointIterator visit(&joints, hardOnly); !visit.Done(); visit++) {
    const MvJoint* joint = visit.Joint();
    if (!joint || visit.Index() == entryJoint) continue;
    const int index = visit.Index();
    Append(*joint, {Position(*entry), entryJoint}, {Position(*joint), index});
    UseUp(index);
    return true;
  }
  return false;
}

bool MvSubSectionCreator::CreateBranchSubSection(double tolerance) { return CreateBranch(tolerance, false); }

bool MvSubSectionCreator::CreateBranchSubSectionForStraight(double tolerance) {
  return CreateBranch(tolerance, true);
}

// First finds the best pair of piece and joint without changing anything, then attaches that one
// joint. Appending during the search would invalidate the iteration over subSections.
bool MvSubSectionCreator::CreateBranch(double tolerance, bool ontoStraight) {
  MvSubSection* bestPiece = nullptr;
  int bestIndex = 0;
  double bestValue = 0.0;
  for (MvSubSection* piece : subSections) {
    if (ontoStraight && !piece->IsHard()) continue;
    const AcGePoint3d first = piece->firstEnd.point;
    const AcGePoint3d second = piece->secondEnd.point;
    const AcGeVector3d along = (second - first).normal();
    for (const auto& [index, joint] : joints.GetEntries()) {
      if (!joint) continue;
      // A negative tolerance skips this test completely, so only the foot's place on the piece and
      // the smallest distance still decide.
      if (tolerance >= 0.0) {
        double gap = 0.0;
        if (!MvGe::ClosestValidDistance(first, along, Position(*joint), Inward(*joint), gap) || gap > tolerance)
          continue;
      }
      AcGePoint3d onPiece;
      AcGePoint3d onJoint;
      if (!MvGe::ClosestPoints(first, along, Position(*joint), Inward(*joint), onPiece, onJoint)) continue;
      // On a piece of length 1000, a foot 2 beyond the end gives 1002 + 2 = 1004, within 1005; one
      // 3 beyond gives 1006 and is refused.
      if (!MvGe::IsInBetween(first, second, onPiece, kBranchAllowance)) continue;
      const double value = onPiece.distanceTo(onJoint);
      if (!bestPiece || value < bestValue) {
        bestPiece = piece;
        bestIndex = index;
        bestValue = value;
      }
    }
  }
  if (!bestPiece) return false;

  const MvJoint& joint = *JointAt(bestIndex);
  const AcGePoint3d first = bestPiece->firstEnd.point;
  const AcGePoint3d second = bestPiece->secondEnd.point;
  AcGePoint3d junction;
  if (ontoStraight) {
    junction = MvGe::ClosestPoint(first, second, Position(joint));
  } else {
    AcGePoint3d onPiece;
    // Here the junction is the point on the joint's own axis, not on the piece, so the branch
    // stays on that axis and the split halves run to the junction.
    MvGe::ClosestPoints(Position(joint), Direction(joint), first, (second - first).normal(), junction, onPiece);
  }
  const MvSubSectionEnd branchStart(Position(joint), bestIndex);
  // A junction at an end of the piece needs no split; the branch takes that end's exact point, so
  // the two count as touching later.
  if (junction.isEqualTo(first, AcGeContext::gTol)) {
    Append(joint, branchStart, {first, -1});
  } else if (junction.isEqualTo(second, AcGeContext::gTol)) {
    Append(joint, branchStart, {second, -1});
  } else {
    Append(joint, branchStart, {junction, -1});
    // The new piece takes the first half, with the joint index of the old first end, so it must be
    // made before that end is overwritten. Both halves keep the cross-section and hard flag, and
    // so remain open to further branches.
    Append(*bestPiece, bestPiece->firstEnd, {junction, -1});
    bestPiece->firstEnd = {junction, -1};
  }
  UseUp(bestIndex);
  return true;
}

MvSubSection* MvSubSectionCreator::BreakUp(MvSubSection* piece, AcGePoint3d breakPoint, AcGePoint3d start,
                                           AcGePoint3d end) {
  if (MvGe::IsEqual(breakPoint, start) || MvGe::IsEqual(breakPoint, end)) return nullptr;
  // The new piece carries the cross-section of the product's joint 0; a product without
  // one (or a piece without a product) passes on the split piece's own.
  const MvJoint* zero = piece->product ? std::as_const(piece->product->joints)[0] : nullptr;
  // The new piece takes over the joint index of the old second end, so this must precede the
  // overwriting of secondEnd below. The split piece keeps its address, and pointers to it stay
  // valid.
  MvSubSection* made = Hold(zero ? new MvSubSection(*zero) : new MvSubSection(piece), {breakPoint, -1},
                            {end, piece->secondEnd.jointIndex});
  made->product = piece->product;
  piece->firstEnd.point = start;
  piece->secondEnd = {breakPoint, -1};
  return made;
}

void MvSubSectionCreator::ClearSubSections() {
  for (MvSubSection* piece : subSections) delete piece;
  subSections.clear();
}

void MvSubSectionCreator::ConnectSubSections() {
  // Visits each pair once, and the test joins its four cases with "or", so two pieces that touch
  // at both ends are still entered as neighbours only once.
  for (auto a = subSections.begin(); a != subSections.end(); ++a) {
    for (auto b = a + 1; b != subSections.end(); ++b) {
      MvSubSection& first = **a;
      MvSubSection& second = **b;
      if (Touches(first.firstEnd, second.firstEnd) || Touches(first.firstEnd, second.secondEnd) ||
          Touches(first.secondEnd, second.firstEnd) || Touches(first.secondEnd, second.secondEnd))
        ConnectSubSections(&first, &second);
    }
  }
}

void MvSubSectionCreator::ConnectSubSections(MvSubSection* a, MvSubSection* b) {
  a->neighbours.push_back(b);
  b->neighbours.push_back(a);
}

// The copies keep the product's own indices, so the joint index stored in an end also holds for
// the product.
void MvSubSectionCreator::LoadJoints(const MvProduct* product) {
  DeleteJoints();
  for (const auto& [index, joint] : product->joints.GetEntries()) joints.Insert(product->GetGlobalJoint(index), index);
}

void MvSubSectionCreator::DeleteJoints() { joints.PurgeAll(); }

// Pieces left from an earlier call without a result list are deleted here, so pointers obtained
// through GetSubSections do not outlive the next call.
void MvSubSectionCreator::Begin(MvProduct* product, bool singleToCentre) {
  singleJointToCentre = singleToCentre;
  ClearSubSections();
  LoadJoints(product);
}

// Appends to result without emptying it first. Without a result the pieces are linked but stay
// held.
void MvSubSectionCreator::Finish(MvProduct* product, std::vector<MvSubSection*>* result) {
  ConnectSubSections();
  DeleteJoints();
  if (!result) return;
  for (MvSubSection* piece : subSections) {
    piece->product = product;
    result->push_back(piece);
  }
  // Only forgets the pointers; ClearSubSections would delete pieces that now belong to the caller.
  subSections.clear();
}

MvJoint* MvSubSectionCreator::JointAt(int index) const {
  return std::as_const(joints)[static_cast<unsigned int>(index)];
}

void MvSubSectionCreator::UseUp(int index) {
  MvJoint*& slot = joints[static_cast<unsigned int>(index)];
  delete slot;
  // The entry must stay, though empty: ForEachPair looks for the index after each first joint and
  // gives up on that joint when there is no such entry.
  slot = nullptr;
}

MvSubSection* MvSubSectionCreator::Append(const MvJoint& joint, const MvSubSectionEnd& first,
                                          const MvSubSectionEnd& second) {
  return Hold(new MvSubSection(joint), first, second);
}

MvSubSection* MvSubSectionCreator::Append(const MvSubSection& from, const MvSubSectionEnd& first,
                                          const MvSubSectionEnd& second) {
  return Hold(new MvSubSection(&from), first, second);
}

MvSubSection* MvSubSectionCreator::Hold(MvSubSection* made, const MvSubSectionEnd& first,
                                        const MvSubSectionEnd& second) {
  made->firstEnd = first;
  made->secondEnd = second;
  subSections.push_back(made);
  return made;
}

// Compares the exact class name. It must run while the entry copy still exists, since the piece
// takes its start and cross-section from it.
void MvSubSectionCreator::AppendTerminalPath(MvProduct* product, int entryJoint) {
  const std::string name = product->GetClassName();
  if (name != "VRegisterSection" && name != "VGrillRect") return;
  const MvJoint* entry = JointAt(entryJoint);
  if (!entry || !entry->IsHard()) return;
  Append(*entry, {Position(*entry), entryJoint}, {product->situation.origin, -1})->SetTerminalPath(true);
}
