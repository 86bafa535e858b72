// The joiner of two free product ends. Its table copy puts a straight at each end whose
// product cannot stretch, so that the tries stretch that straight instead of moving the
// product, and takes the first straight's cross-section as the join dimension.
//
// DoJoin runs its tries from the cheapest to the most intrusive: a flexible duct where
// an air terminal is involved, the direct lengthening of coaxial ends, one bend at the
// crossing of the end axes, a reduction between parallel ends and, last, two bends
// joined by a straight. Every try builds its whole solution in a copy of the working
// table and replaces the working table only when the fit check accepts it; a failed
// try leaves the working table as it was (the joiner's current products, situations
// and dimension are scratch and may have changed).
//
// It owns both bends of every pair in its two-bend solution list. Tables that the
// two-bend builders hand out belong to the caller.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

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

  // The tries in order up to the first success; two bends only with the flag.
  bool DoJoin(bool twoBends);
  // The flexible tries, then the coaxial ends facing each other joined by lengthening
  // the first product onto the second's far end; the second gets the deleted mark and
  // its side outlets move onto the first.
  bool TryConnectDirectly();
  // With an air terminal at one end and flexible connections allowed: a bend and a
  // flexible duct, then a flexible duct alone, each with either product as terminal.
  bool TryConnectFlex();
  // A bend on the duct's axis and a flexible duct to the terminal (flexible mode 1 only).
  bool TryConnectBendFlex();
  // One bend where the two end axes cross. The angle snaps to the global bend angles, or
  // with angleFromDiscipline to those of the second product's discipline for the join
  // diameter; a rectangular section or exactAngle keeps an exact angle that lies 1
  // degree or more off the snap.
  bool TryConnectWithOneBend(bool angleFromDiscipline, bool exactAngle);
  // Parallel or opposite ends joined through the reduction check; the flag and name go
  // to it as its no-offset flag and fitting name. The selector's range is kept.
  bool TryConnectWithReducer(bool noOffset, std::string fittingName);

  // --- Two bends joined by a straight.
  // Searches the candidates afresh (the list is cleared first) and answers the two bend
  // angles of each solution found, in degrees, in list order; empty without a dimension.
  std::vector<std::pair<double, double>> FindTwoBendSolutions();
  // Searches again, then applies solution i to the working table; false, the table
  // unchanged, when there is no such solution or it does not fit.
  bool CreateTwoBendSolution(int index);
  // The solution i built from copies of its bends in a new table owned by the caller;
  // null when i is no index of the current list or the solution does not fit. The set,
  // when given, receives the handle texts of the table's products before the bends.
  MvProductTable* CreateTwoBendSolution(int index, std::set<std::string>* handles);
  // A solution from the two bends (taken over and consumed whatever the outcome), the
  // first at the first end, the second at the second end: a straight between them,
  // none for rectangular bends that meet. The out argument names the straight in the
  // table returned, or null; null on failure.
  MvProductTable* CreateTwoBendSolution(MvProduct* firstBend, MvProduct* secondBend, MvProduct*& straight,
                                        std::set<std::string>* handles);

 protected:
  MvProductTable* CreateTemporaryTable(MvProduct*& first, MvProduct*& second) override;
  // The plain table copy, then a straight at each end that does not stretch.
  bool SetTemporaryTable(MvProductTable& source, MvProductTable& target, MvProduct*& first,
                         MvProduct*& second) override;
  // The copy of the working table.
  virtual bool SetTemporaryTable(MvProductTable& target, MvProduct*& first, MvProduct*& second);

  // One flexible duct from the terminal's joint terminalJoint to the other product's
  // joint otherJoint, in the table; the table goes into the working table on success
  // and stays the caller's.
  bool TryConnectFlex(MvProductTable* table, MvProduct* terminal, MvProduct* other, int terminalJoint,
                      int otherJoint);
  // A flexible duct from the terminal and a bend on the other product's axis.
  bool TryConnectBendFlex(MvProductTable* table, MvProduct* terminal, MvProduct* other, int terminalJoint,
                          int otherJoint);
  // The adjustment of a solution table that moves only the two joined ends: the
  // products named at construction keep their far ends, every product the working
  // table holds too gets its placement back. Always true.
  bool SimpleAdjust(MvProductTable* table);

  // Candidates with the first bend right at the end of situation a (pointing out of its
  // product) and the second on the line of b (from the other product's far end towards
  // its free end); swapped when a is the second end, so that pairs keep the first end's
  // bend first. True when the list is not empty afterwards.
  bool FindTwoBendSolutionsInEdge(MvSituation a, MvSituation b, MvDimension* dimensionA, MvDimension* dimensionB,
                                  bool swapped);
  // Candidates with one bend on each end line.
  bool FindTwoBendSolutionsClosestPoint(MvSituation a, MvSituation b, MvDimension* dimensionA,
                                        MvDimension* dimensionB, bool swapped);
  // Takes over both bends: listed when their trial solution fits and no listed pair has
  // the same snapped angles, deleted otherwise.
  void AddBendPair(MvProduct* firstBend, MvProduct* secondBend);
  // No listed pair has both angles snapped (to the global bend angles) alike.
  bool IsUniquePair(MvProduct* firstBend, MvProduct* secondBend);

  // Pairs (first bend, second bend) in the order found; owned.
  SolutionList twoBendSolutions;

 private:
  // The working table takes the table's content.
  void Accept(MvProductTable* table);
};
