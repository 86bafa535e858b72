// A node of a piecewise-linear curve: two pieces, either of which may be empty.
#pragma once

#include "dataproduct/MvPWLBase.h"

class MvPWLTreeNode : public MvPWLBase {
 public:
  // The box is the children's (the empty box without any).
  MvPWLTreeNode(MvPWLPtr left, MvPWLPtr right);

  // The larger of the two (by box diagonal) is split, so both curves are walked down
  // together; swapping the roles inverts receiverFirst, which keeps the receiver's
  // segment first in every record.
  bool Intersect(const MvPWLPtr& other, bool receiverFirst, std::vector<MvPWLIntersection>& records) const override;
  bool IntersectSegment(const MvPWLBox& box, const AcGePoint3d& start, const AcGePoint3d& end, bool swapped,
                        std::vector<MvPWLIntersection>& records) const override;

  MvPWLPtr left;
  MvPWLPtr right;
};
