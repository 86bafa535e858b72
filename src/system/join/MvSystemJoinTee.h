// The joiner of a branch end into a main duct, by a tee, a tap or a saddle. The branch
// is the first product, the main duct the second (with no joint: its joint index is
// -1). Its table copy turns the fitting at the branch end towards the main duct when the
// aim flag is set and puts a straight at a branch end that cannot stretch; nothing is
// inserted at the main duct.
//
// DoJoin tries a flexible duct from an air terminal to a new tee on the main, then a
// fitting where the branch axis meets the main, then (outside sewer systems) one bend in
// the branch before the fitting. Each candidate is built in a copy of the working table
// by the tee solutions, which choose the fitting by the shapes of branch and main, and
// replaces the working table only when the fit check accepts it.
//
// It owns the products of every pair in its sewer solution list. Bend lists that the
// placement search fills belong to its caller; tables the solution builders return
// belong to theirs.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "system/join/MvSystemJoin.h"

class MvDisciplineBase;
class MvProductBuilder;
class MvSelector;
class VCircStraight;
class VFlatOvalStraight;
class VRectSideProduct;
class VRectStraight;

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

  // The tries in order up to the first success; result receives the new piece of a split
  // main. ascending orders the one-bend search; keepTolerance keeps the angle tolerance
  // of a sewer system's direct try (else 0.1 degree); aim turns the branch fitting at the
  // main first. A failed direct try and a failed one-bend try add their messages to the
  // command's errors.
  bool DoJoin(MvProductId& result, bool ascending, bool keepTolerance, bool aim);
  // From an air terminal: a stub straight square on the main at the point nearest the
  // pick point, a tee there, and a flexible duct from the tee (or from the stub) to the
  // terminal.
  bool TryConnectFlex();
  // The fitting where the branch axis meets the main, applied to the working table.
  bool TryConnectDirectly(bool aim);
  // That solution in a new table owned by the caller; null when there is none.
  MvProductTable* CreateDirectSolution(bool aim);
  // One bend in the branch before the fitting, applied to the working table.
  bool TryConnectWithOneBend();
  // The bend angles (whole degrees) for which a one-bend solution fits.
  std::vector<double> FindOneBendSolutions();
  // The one-bend solution of the angle (whole degrees) in a new table owned by the
  // caller; null when there is none.
  MvProductTable* CreateOneBendSolution(double angle);
  // A placement on the main can be found (nothing is built).
  bool ValidateIfAConnectionIsPossible();
  // A rectangular branch straight onto a circular main straight through a tap.
  bool JoinCircRectTap();
  // A rectangular branch end onto a rectangular side product through a branch fitting.
  bool JoinRectBranch();
  // A circular branch end onto a rectangular side product through a circular tap.
  bool JoinRectCircTap();
  // --- Sewer branch solutions: a tee of a sewer angle in the main downstream of the
  // branch, with one bend or, where none works, two bends of an edge joiner.
  // Searches the list afresh along the main and answers the tee's and the bend's angle
  // (0 for none) of each solution, in degrees; empty, "Branch is sloping in the wrong
  // direction" among the command's errors, for a branch that falls away from the main.
  std::vector<std::pair<double, double>> FindSewerSolutions();
  // Tee-and-bend candidates with the tee at the main situation's origin; true when the
  // list is not empty afterwards.
  bool FindSewerSolutions(MvSituation branch, MvSituation main, double branchDiameter, double mainDiameter);
  // Tee-only candidates there, each completed by two bends when it is built.
  bool FindTwoBendSewerSolutions(MvSituation branch, MvSituation main, double branchDiameter, double mainDiameter);
  // A tee pointing straight at the branch end, with one bend at the end.
  bool FindDirectSewerSolution(MvSituation end, MvSituation main, double branchDiameter, double mainDiameter);
  // Searches again and applies solution i to the working table; false, the table
  // unchanged, when there is no such solution or it does not fit.
  bool CreateSewerSolution(int index);
  // Solution i built from copies in a new table owned by the caller; null when i is no
  // index of the list or the solution does not fit. The set, when given, receives the
  // handle texts of the table's products before the fittings.
  MvProductTable* CreateSewerSolution(int index, std::set<std::string>* handles);
  // A solution from the tee and the bend or null (both taken over and consumed): the
  // straight out argument names the straight between bend and tee, or null.
  MvProductTable* CreateSewerSolution(MvProduct* tee, MvProduct* bend, MvProduct*& straight,
                                      std::set<std::string>* handles);

  // Inserts the fitting (a tee placed on the straight, both in the table) into the
  // straight: the straight is split at the fitting's insert joints, piece receiving the
  // new straight, or, with the fitting within the straight's minimum length of an end,
  // cut back to the fitting and the neighbour there joined to its other joint. False for
  // missing products, a straight that cannot be broken, a fitting that cannot be inserted
  // or openings that cannot be divided.
  static bool BreakUpStraight(MvSelector* selector, MvProductId straightId, MvProductId fittingId,
                              MvProductTable* table, MvProduct*& piece);
  // The cut-back: the straight, its reducer chain at straightJoint removed first, runs
  // from..to and meets the fitting's fittingJoint there; what the chain led to is joined
  // to the fitting's otherFittingJoint through the reduction check.
  static bool ConnectStretchStraightEnd(MvSelector* selector, MvProductTable& table, MvProduct* straight,
                                        MvProduct* fitting, AcGePoint3d from, AcGePoint3d to, int straightJoint,
                                        int fittingJoint, int otherFittingJoint);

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

  // Where the branch ray meets the main segment start..end: the placement (origin on the
  // main axis, first axis along the main in the branch's sense, second axis towards the
  // branch) and a bend of every allowed angle that turns the branch square onto the
  // main there (appended to bends, owned by the caller). False, nothing changed, when a
  // closest point lies behind start or behind the ray's origin.
  bool FindSolutionsForTee(AcGePoint3d start, AcGePoint3d end, MvSituation branchRay, std::vector<MvProduct*>& bends,
                           MvSituation& placement);
  // The fitting at the placement (and a copy of the bend between branch and fitting, when
  // given) built in a new table copy, chosen by the shapes of branch and main; the table,
  // owned by the caller, when the fit check accepts it, else null.
  MvProductTable* CreateTeeSolution(MvProduct* bend, MvSituation placement);
  // The members by shape of branch and main; true when the fitting was inserted and
  // connected. What they insert stays in the table either way.
  bool CreateTeeSolution(MvProduct* bend, MvSituation placement, VCircStraight* branch, VCircStraight* main,
                         MvProductTable* table);
  bool CreateTeeSolution(MvProduct* bend, MvSituation placement, VCircStraight* branch, VFlatOvalStraight* main,
                         MvProductTable* table);
  bool CreateTeeSolution(MvProduct* bend, MvSituation placement, VFlatOvalStraight* branch,
                         VFlatOvalStraight* main, MvProductTable* table);
  bool CreateTeeSolution(MvProduct* bend, MvSituation placement, VFlatOvalStraight* branch, VCircStraight* main,
                         MvProductTable* table);
  bool CreateTeeSolution(MvProduct* bend, MvSituation placement, VRectStraight* branch, VCircStraight* main,
                         MvProductTable* table);
  bool CreateTeeSolution(MvProduct* bend, MvSituation placement, VRectStraight* branch, VFlatOvalStraight* main,
                         MvProductTable* table);
  // On a rectangular side product (not a flat-oval straight): a circular tap, a
  // flat-oval bellmouth tap, and for a rectangular branch a saddle, a tee that splits a
  // rectangular straight, or with connectWithoutRectSaddle the branch on an opening.
  bool CreateTeeSolution(MvProduct* bend, MvSituation placement, VCircStraight* branch, VRectSideProduct* main,
                         MvProductTable* table);
  bool CreateTeeSolution(MvProduct* bend, MvSituation placement, VFlatOvalStraight* branch,
                         VRectSideProduct* main, MvProductTable* table);
  bool CreateTeeSolution(MvProduct* bend, MvSituation placement, VRectStraight* branch, VRectSideProduct* main,
                         MvProductTable* table);

  // The allowed angle (degrees) nearest to the angle (radians); a tie takes the larger;
  // 0 for a list of fewer than two.
  static double SnapAngleToList(double radians, const std::vector<double>& allowed);
  // Takes over both: listed when their trial solution fits and no listed tee snaps to
  // the same angle, deleted otherwise.
  void AddSewerPair(MvProduct* tee, MvProduct* bend);
  // No listed tee has the same angle snapped to the global bend angles.
  bool IsUniquePair(MvProduct* tee, MvProduct* bend);
  // The catalogue holds a product group of the class in the range with the joint code.
  static bool HasCatalogueGroup(MvProductBuilder* catalogue, const std::string& range, const std::string& className,
                                const std::string& jointCode);

  double pickPoint[3] = {0.0, 0.0, 0.0};
  bool ascendingAngles = true;
  bool tap = false;
  MvProductId resultId;
  bool doJoinFlag = true;  // set by each join from its first argument
  bool turnBranch = false;
  bool disciplineAngles = false;
  // Pairs (tee, bend or null) in the order found; owned.
  SolutionList sewerSolutions;

 private:
  // How the fitting's angle snaps: to the global bend angles, to the main's discipline
  // when the discipline-angle flag is set, or to the sewer angles in a sewer main first.
  enum class AngleRule { kPlain, kDiscipline, kSewer };
  // The fitting angle (degrees) of the branch's and main's axes, acute.
  double FittingAngle(MvProduct* branch, MvProduct* main, AngleRule rule);
  // The branch's far-joint frame pointing along the branch towards its joined end (its
  // second axis reversed too with bothAxes); a placement off that axis makes angle 90.
  MvSituation FarFrame(MvProduct* branch, bool bothAxes, const MvSituation& placement, double& angle) const;
  // The table takes the fitting, with the properties, at the placement.
  void PlaceFitting(MvProductTable* table, MvProduct* fitting, const MvSituation& placement);
  // What is turned a quarter after the bend's straight reached the fitting, so that the
  // two sections meet the right way round.
  enum class StraightTurn { kNone, kFitting, kStraight };
  // A copy of the bend on the branch end and the straight (taken over) from it to the
  // fitting's joint 1; false when a connection fails or a product is missing.
  bool InsertBend(MvProductTable* table, MvProduct* bend, MvProduct* branch, MvProduct* fitting,
                  MvProduct* straight, StraightTurn turn);
  // The bend's straight of the join diameter, or of the join dimension's flat-oval or
  // rectangular section; owned by the caller, null when the catalogue has none.
  MvProduct* CircularStraight();
  MvProduct* ShapedStraight();
  // The branch arrives square to the main's second axis (from the bend, when given).
  bool Perpendicular(MvProduct* bend, const MvSituation& placement, MvProduct* branch, MvProduct* main) const;
  // The table takes the fitting (released from the holder) at the placement, unless it is
  // missing or, with the check, its geometry fails.
  bool PlaceChecked(MvProductTable* table, std::unique_ptr<MvProduct>& fitting, const MvSituation& placement,
                    bool geometryCheck);
  // A tap from a rectangular branch onto a circular main, or onto the curved side of a
  // flat-oval one.
  bool RectangularTap(MvProduct* bend, MvSituation placement, VRectStraight* branch, MvProduct* main,
                      double diameter, bool onFlatOval, MvProductTable* table);
  // A tap onto the main's side; a tee splits the main (by the tee joiner's own split or
  // the editor's) and has its connections checked. The result id names the new piece.
  bool FinishFitting(MvProductTable* table, MvProduct* fitting, MvProduct* main, bool ownSplit);
  // The branch turned to face the stretchable product at its joined end.
  void TurnBranchToItsNeighbour(MvProductTable* table, MvProduct* branch);
  // With an air terminal behind the branch straight, the straight goes and the terminal
  // is joined to the bend directly; false when that join fails.
  bool JoinTerminalToBend(MvProductTable* table, MvProduct* branch);
  // The direction's part square to the first axis, made unit: a second axis that keeps
  // the fitting's frame a rotation.
  static AcGeVector3d SquareTo(const AcGeVector3d& first, const AcGeVector3d& direction);
  // A sewer discipline (or one derived from it); false for null.
  static bool IsSewer(MvDisciplineBase* discipline);
  struct Approach;
  // The main's segment, the branch ray, the kind of main and the side fallback, measured
  // in a tee table copy that goes again; false when the copy lacks a product.
  bool Measure(Approach& approach);
  void CopyFlags(const MvSystemJoinTee& other);
  // The flags, and copies of the other's solutions (this list is empty).
  void CopyOwn(const MvSystemJoinTee& other);
  // The flags, and the other's solutions handed over (this list is empty).
  void MoveOwn(MvSystemJoinTee& other);
};
