// The joiner of a branch end into a main duct, by a tee, a tap or a saddle. The branch
// is the first product, the main duct the second (with no joint: its joint index is
// -1). Its table copy turns the fitting at the branch end towards the main duct when the
// aim flag is set and puts a straight at a branch end that cannot stretch; nothing is
// inserted at the main duct.
//
// It owns the products of every pair in its sewer solution list.
#pragma once

#include "system/join/MvSystemJoin.h"

class MvSystemJoinTee : public MvSystemJoin {
 public:
  MvSystemJoinTee(MvWorkspace* workspace, MvProductTable* workingTable, MvProductId branchId, MvProductId mainId,
                  int branchJoint, bool tap, bool turnBranch, bool disciplineAngles);
  // Copies own copies of the sewer solution list's products; moves hand them over and
  // leave the source's list empty.
  MvSystemJoinTee(const MvSystemJoinTee& other);
  MvSystemJoinTee(MvSystemJoinTee&& other) noexcept;
  MvSystemJoinTee& operator=(const MvSystemJoinTee& other);
  MvSystemJoinTee& operator=(MvSystemJoinTee&& other) noexcept;
  ~MvSystemJoinTee() override;

  // Deletes the products of the sewer solution list and empties it.
  void Clear();
  void SetPickPoint(double x, double y, double z) {
    pickPoint[0] = x;
    pickPoint[1] = y;
    pickPoint[2] = z;
  }

  // Rectangular side products are joined without a saddle; off unless a caller sets it.
  static bool connectWithoutRectSaddle;

 protected:
  MvProductTable* CreateTemporaryTable(MvProduct*& first, MvProduct*& second) override;
  // The plain table copy, the branch fitting aimed at the main duct when the aim flag is
  // set, then a straight at the branch end when it does not stretch.
  bool SetTemporaryTable(MvProductTable& source, MvProductTable& target, MvProduct*& first,
                         MvProduct*& second) override;
  // The copy of the working table.
  virtual bool SetTemporaryTable(MvProductTable& target, MvProduct*& first, MvProduct*& second);

  double pickPoint[3] = {0.0, 0.0, 0.0};
  bool tap = false;
  MvProductId resultId;
  bool doJoinFlag = true;  // set by each join from its first argument
  bool turnBranch = false;
  bool disciplineAngles = false;
  // Pairs (tee, bend or null) in the order found; owned.
  SolutionList sewerSolutions;

 private:
  void CopyFlags(const MvSystemJoinTee& other);
  // The flags, and copies of the other's solutions (this list is empty).
  void CopyOwn(const MvSystemJoinTee& other);
  // The flags, and the other's solutions handed over (this list is empty).
  void MoveOwn(MvSystemJoinTee& other);
};
