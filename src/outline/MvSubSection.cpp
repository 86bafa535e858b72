/*
 * Models a piece with two ends, a dimension of its own and links to other pieces. Neighbours and
 * predecessors are plain pointers that are not deleted here, and adding a link changes only this
 * side of it. The first predecessor added decides from which end GetPointAtDistance measures.
 */
#include "outline/MvSubSection.h"

#include <algorithm>

#include "acge/AcGeContext.h"
#include "joint/MvCircJoint.h"
#include "filing/MvDimension.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvRectJoint.h"
#include "product/MvProduct.h"

namespace {

const MvDimension* JointDimension(const MvJoint& joint) {
  if (const MvCircJoint* circular = MvCircJoint::Cast(&joint)) return &circular->dimension;
  if (const MvRectJoint* rectangular = MvRectJoint::Cast(&joint)) return &rectangular->dimension;
  if (const MvFlatOvalJoint* flatOval = MvFlatOvalJoint::Cast(&joint)) return &flatOval->dimension;
  return nullptr;
}

bool Contains(const std::vector<MvSubSection*>& list, const MvSubSection* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

MvSubSection::MvSubSection(std::unique_ptr<MvDimension> dimension, bool hard)
    : dimension(std::move(dimension)), hard(hard) {}

MvSubSection::MvSubSection(const MvJoint& joint)
    : MvSubSection(CopyDimension(JointDimension(joint)), joint.IsHard()) {}

// Takes over only the dimension, as a separate copy, and the hard flag; links, ends and product
// are not carried over.
MvSubSection::MvSubSection(const MvSubSection* other)
    : MvSubSection(CopyDimension(other->dimension.get()), other->hard) {}

MvSubSection::MvSubSection(std::unique_ptr<MvDimension> dimension) : MvSubSection(std::move(dimension), false) {}

MvSubSection::~MvSubSection() = default;

std::unique_ptr<MvDimension> MvSubSection::CopyDimension(const MvDimension* dimension) {
  if (const MvCircDim* circular = MvCircDim::Cast(dimension)) return std::make_unique<MvCircDim>(*circular);
  if (const MvRectDim* rectangular = MvRectDim::Cast(dimension)) return std::make_unique<MvRectDim>(*rectangular);
  if (const MvFlatOvalDim* flatOval = MvFlatOvalDim::Cast(dimension)) return std::make_unique<MvFlatOvalDim>(*flatOval);
  return nullptr;
}

bool MvSubSection::AddNeighbour(MvSubSection* other) {
  if (Contains(neighbours, other)) return false;
  neighbours.push_back(other);
  return true;
}

bool MvSubSection::AddPredecessor(MvSubSection* other) {
  if (Contains(predecessors, other)) return false;
  // A second predecessor is accepted only for a multi-system terminal, so product must be set
  // before it is added. False means either a duplicate or a refused extra one.
  const bool severalAllowed = product && product->IsMultiSystemTerminal();
  if (!severalAllowed && !predecessors.empty()) return false;
  predecessors.push_back(other);
  return true;
}

bool MvSubSection::HasPredecessor(const MvSubSection* other) const { return Contains(predecessors, other); }

MvSubSection* MvSubSection::GetFirstPredecessor() const {
  return predecessors.empty() ? nullptr : predecessors.front();
}

AcGePoint3d MvSubSection::GetPointAtDistance(double metres) const {
  AcGePoint3d start = firstEnd.point;
  AcGePoint3d towards = secondEnd.point;
  if (const MvSubSection* previous = GetFirstPredecessor()) {
    const auto touches = [previous](const AcGePoint3d& point) {
      return point.isEqualTo(previous->firstEnd.point, AcGeContext::gTol) ||
             point.isEqualTo(previous->secondEnd.point, AcGeContext::gTol);
    };
    // Measures from the end that meets the first predecessor. The ends swap only when the second
    // alone touches it; if both or neither do, firstEnd stays the start.
    if (!touches(firstEnd.point) && touches(secondEnd.point)) std::swap(start, towards);
  }
  // The distance is scaled by 1000, so 1.5 gives a point 1500 units from the start; it is not
  // limited to the piece's length.
  return start + (towards - start).normal() * (metres * 1000.0);
}

MvSubSection* MvSubSection::FindLowerNeighbour(const MvSubSection* passedOver) const {
  for (MvSubSection* neighbour : neighbours)
    if (neighbour != passedOver && neighbour->order < order) return neighbour;
  // An equal order counts only once no strictly lower one is found: at order 5, neighbours 5 and 3
  // give 3, and with 3 passed over, 5.
  for (MvSubSection* neighbour : neighbours)
    if (neighbour != passedOver && neighbour->order <= order) return neighbour;
  return nullptr;
}

bool MvSubSection::GetEndOfJoint(int jointIndex, int& end) const {
  if (firstEnd.jointIndex == jointIndex) {
    end = 0;
    return true;
  }
  if (secondEnd.jointIndex == jointIndex) {
    end = 1;
    return true;
  }
  return false;
}
