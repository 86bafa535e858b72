// What the cuts of a straight share: the new straight that takes the end part, and the
// stretch check of rectangular straights switched off while their parts are placed.
#pragma once

class MvProduct;
class MvProductTable;
class VRectStraight;

namespace MvSystemEditorParts {

// Whether the product is a circular, rectangular or flat-oval straight (derived classes
// included).
bool IsStraight(const MvProduct* product);

// A copy of the straight without openings, connections or drawing handle, added to the
// table (which owns it); still on the straight's placement. Null when it cannot be
// copied.
MvProduct* NewStraight(MvProduct* straight, MvProductTable* table);

// Switches off, for its lifetime, the check by which a rectangular straight refuses a
// stretch that leaves a tap off its walls; other products are left alone. The parts
// named must outlive it.
class StretchCheckOff {
 public:
  explicit StretchCheckOff(MvProduct* part, MvProduct* otherPart = nullptr);
  StretchCheckOff(const StretchCheckOff&) = delete;
  StretchCheckOff& operator=(const StretchCheckOff&) = delete;
  ~StretchCheckOff();

 private:
  VRectStraight* parts[2];
};

}  // namespace MvSystemEditorParts
