// The guard of one joining or repair solution. Made on the temporary copy of the working
// table before anything changes, it remembers the ends (product and joint) of the
// misfits of size, orientation and direction already there; after the solution is
// built, its HasCorrectFit accepts it only when no joints lie apart and every misfit
// found then has an end that misfitted before. Holds nothing but those ends; the table
// stays the caller's.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "product/MvProductId.h"

class MvProductTable;

class MvSystemFitController {
 public:
  using End = std::pair<MvProductId, std::int32_t>;

  // Records the misfits of the table as it is now.
  explicit MvSystemFitController(MvProductTable* table);

  // True when the table holds no joints apart and no misfit without a recorded end.
  bool HasCorrectFit(MvProductTable* table) const;

  const std::set<End>& GetMisfitEnds() const { return misfitEnds; }

 private:
  std::set<End> misfitEnds;
};
