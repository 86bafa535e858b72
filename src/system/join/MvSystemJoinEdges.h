// The joiner of two free product ends. Its table copy puts a straight at each end whose
// product cannot stretch, so that the tries stretch that straight instead of moving the
// product, and takes the first straight's cross-section as the join dimension.
//
// It owns both bends of every pair in its two-bend solution list.
#pragma once

#include "system/join/MvSystemJoin.h"

class MvSystemJoinEdges : public MvSystemJoin {
 public:
  MvSystemJoinEdges(MvWorkspace* workspace, MvProductTable* workingTable, MvProductId firstId, MvProductId secondId,
                    int firstJoint, int secondJoint);
  // A copy owns copies of the solution list's bends.
  MvSystemJoinEdges(const MvSystemJoinEdges& other);
  MvSystemJoinEdges& operator=(const MvSystemJoinEdges& other);
  ~MvSystemJoinEdges() override;

  // Deletes the bends of the two-bend solution list and empties it.
  void Clear();

 protected:
  MvProductTable* CreateTemporaryTable(MvProduct*& first, MvProduct*& second) override;
  // The plain table copy, then a straight at each end that does not stretch.
  bool SetTemporaryTable(MvProductTable& source, MvProductTable& target, MvProduct*& first,
                         MvProduct*& second) override;
  // The copy of the working table.
  virtual bool SetTemporaryTable(MvProductTable& target, MvProduct*& first, MvProduct*& second);

  // Pairs (first bend, second bend) in the order found; owned.
  SolutionList twoBendSolutions;
};
