// The tee joiner as the import uses it: with its eccentric-fitting flag set, so that an
// eccentric tee or saddle may be chosen where the sizes and positions of branch and main
// call for one. The import only ever joins directly.
#pragma once

#include "system/join/MvSystemJoinTee.h"

class ImportTeeJoiner : public MvSystemJoinTee {
 public:
  ImportTeeJoiner(MvWorkspace* workspace, MvProductTable* workingTable, MvProductId branchId, MvProductId mainId,
                  int branchJoint, bool tap)
      : MvSystemJoinTee(workspace, workingTable, branchId, mainId, branchJoint, tap, false, false) {
    eccentric = true;
  }
};
