// A piece of a piecewise-linear curve: one segment (MvPWLFunction) or a node of two
// pieces (MvPWLTreeNode), each with the box of everything below it. Pieces are shared
// through MvPWLPtr and freed with their last holder.
#pragma once

#include <memory>
#include <vector>

#include "dataproduct/MvPWLBox.h"
#include "dataproduct/MvPWLIntersection.h"

class MvPWLBase;
using MvPWLPtr = std::shared_ptr<MvPWLBase>;

class MvPWLBase {
 public:
  virtual ~MvPWLBase() = default;

  // Appends a record for every segment pair of this curve and other whose rays cross
  // (within the distance tolerance) where their boxes overlap; receiverFirst puts this
  // curve's segment first in the records. True when any was found.
  virtual bool Intersect(const MvPWLPtr& other, bool receiverFirst, std::vector<MvPWLIntersection>& records) const {
    return false;
  }
  // The same against the one segment start-end of the given box; swapped puts this
  // curve's segment first.
  virtual bool IntersectSegment(const MvPWLBox& box, const AcGePoint3d& start, const AcGePoint3d& end, bool swapped,
                                std::vector<MvPWLIntersection>& records) const {
    return false;
  }

  MvPWLBox box;
};
