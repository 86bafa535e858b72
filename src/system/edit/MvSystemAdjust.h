// The walks that pull the products of a system back onto each other after some of them
// were moved, replaced or inserted in a product table: from every guide (a product with
// the keep-length mark) outwards as far as joints do not meet, from every corner
// (bends, tees, terminals, side outlets) over the plain run up to the next corner, or
// over everything reachable from one product. At each gap a straight is stretched when
// that closes it, else the neighbour is moved so that its joint meets again.
//
// An adjuster lives for one walk of an entry point of MvSystemResolver. The table is the
// caller's; products are only moved, stretched, disconnected and, with the clean-up,
// deleted from it. The walks keep their visiting order on an explicit stack, so a long
// run does not exhaust the call stack.
#pragma once

#include <set>

#include "product/MvProductId.h"

class MvProduct;
class MvProductConnection;
class MvProductTable;

class MvSystemAdjust {
 public:
  // The table is not owned; it must outlive the adjuster.
  explicit MvSystemAdjust(MvProductTable* table);

  // Every product reachable from start, entered once: each gap on the way is closed by a
  // stretch where the straight aims at its neighbour, else by moving the neighbour
  // (never one with the keep-length mark).
  void DoComplete(MvProduct* start);
  // From every corner joint (IsCorner) a walk of its own over the products up to the
  // next corner, which it does not enter. With deleteUntouched, every product that took
  // part in no gap is disconnected from everything and deleted from the table.
  void DoFromCorners(bool deleteUntouched);
  // From every guide in id order, outwards through the neighbours whose joints do not
  // meet (with reducersOnly only into reducers); a position-locked neighbour is, with
  // breakAtLocked, disconnected instead of moved. The clean-up as above; the guides
  // always stay.
  void DoFromGuide(bool deleteUntouched, bool reducersOnly);

  // Whether the guide walk disconnects a position-locked neighbour instead of moving it.
  bool breakAtLocked = false;

 protected:
  // The walk from product, entered at joint arrival (-1: at none); false, nothing done,
  // when it was entered already.
  bool DoComplete(MvProduct* product, int arrival);
  // The corner walk from product; on the first step only through joint.
  bool DoFromCorners(MvProduct* product, int joint, bool first);
  // The guide walk from product; with reset, every connection of it starts a branch of
  // its own (only the guide's own level resets).
  bool DoFromGuide(MvProduct* product, int arrival, bool reset, bool reducersOnly);
  // Bends, tees, branches, terminals, register sections, radiators and coils.
  bool IsCorner(MvProduct* product);
  // A corner, or a soft joint (a side outlet) at joint.
  bool IsCorner(MvProduct* product, int joint);
  // Closes the gap of connection (stretched's record, to other) by stretching stretched,
  // first bringing other onto its axis; true when the gap was closed. A straight that
  // would fall below its minimum length, or a slide connector beyond its maximum, takes
  // that length and one of the two follows the other.
  bool TryStretch(MvProduct* stretched, MvProduct* other, MvProductConnection* connection);

 private:
  enum class Walk { kComplete, kCorners, kGuide };

  // Whether the connection's two joints lie farther apart than the distance tolerance.
  static bool Misfit(MvProduct* product, const MvProductConnection& connection, MvProduct* other);
  // Handles the gap at the product's connection to other by the walk's rules.
  void HandleMisfit(Walk walk, MvProduct* product, const MvProductConnection& connection, MvProduct* other,
                    bool first);
  // The product of the connection when the walk may go there: in the table, not entered,
  // with the joint the connection names; null otherwise.
  MvProduct* Neighbour(const MvProductConnection& connection) const;
  void DeleteUntouched();

  MvProductTable* table;
  std::set<MvProductId> visited;
  std::set<MvProductId> touched;
};
