/*
 * Joins two pieces under one box and uses that box to skip whole branches that cannot meet.
 * Intersect splits one of the two curves at each step until a single segment is reached, which
 * then goes down the other curve through IntersectSegment.
 */
#include "dataproduct/MvPWLTreeNode.h"

MvPWLTreeNode::MvPWLTreeNode(MvPWLPtr leftPiece, MvPWLPtr rightPiece)
    : left(std::move(leftPiece)), right(std::move(rightPiece)) {
  if (left && right) {
    box = left->box;
    box.Extend(right->box.GetMin());
    box.Extend(right->box.GetMax());
  } else if (left) {
    box = left->box;
  } else if (right) {
    box = right->box;
  }
}

bool MvPWLTreeNode::Intersect(const MvPWLPtr& other, bool receiverFirst,
                              std::vector<MvPWLIntersection>& records) const {
  if (!other || !other->box.Overlaps(box)) return false;
  bool found = false;
  // With diagonals 10 and 4 this node is split; with equal ones the other piece is asked, once for
  // each child of this node.
  const bool splitThis = box.Diagonal().length() > other->box.Diagonal().length();
  for (const MvPWLPtr& child : {left, right}) {
    if (!child) continue;
    if (splitThis) {
      // The call stands before the || so that it runs even after a hit; the other way round, a hit
      // on the left would skip the right child's records.
      found = child->Intersect(other, receiverFirst, records) || found;
    } else {
      found = other->Intersect(child, !receiverFirst, records) || found;
    }
  }
  return found;
}

bool MvPWLTreeNode::IntersectSegment(const MvPWLBox& other, const AcGePoint3d& start, const AcGePoint3d& end,
                                     bool swapped, std::vector<MvPWLIntersection>& records) const {
  if (!box.Overlaps(other)) return false;
  bool found = false;
  for (const MvPWLPtr& child : {left, right}) {
    if (child) found = child->IntersectSegment(other, start, end, swapped, records) || found;
  }
  return found;
}
