// The base of the joiners: one join of two product ends (or of a branch end into a main
// duct) over the caller's product table, the working table. Every try of a joiner works
// in a temporary copy of the working table, which the base makes: it re-binds the two
// products to their copies, remembers the cross-section of the first end, and the edge
// and tee joiners put a straight at an end that cannot stretch and turn a tee branch
// towards its main duct. New fittings take the floor, system name and system class of
// the property product. The base also holds the fitting factories: bends and tees
// placed at a corner, straights and the cross that matches a tee, from the catalogue
// through the workspace's selector, and the quarter turn that makes two cross-sections
// meet the right way round.
//
// A joiner owns its join dimension, its property product and (in the derived joiners)
// the products of its solution lists; it owns neither the workspace nor the working
// table. The current products belong to the temporary table that holds them. Tables
// and products the operations hand out belong to the caller.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "product/MvProduct.h"
#include "product/MvProductId.h"
#include "util/MvSituation.h"

class MvDimension;
class MvJoint;
class MvProductTable;
class MvWorkspace;

class MvSystemJoin {
 public:
  // Sets the selector's current system to the first product's system, and its system
  // type to that of the product's joint (joint 0 when the index names none) when it is
  // a pipe end. Those settings outlive the joiner: later catalogue requests rely on them.
  MvSystemJoin(MvWorkspace* workspace, MvProductTable* workingTable, MvProductId firstId, MvProductId secondId,
               int firstJoint, int secondJoint);
  // Copies own their copies of the join dimension; moves hand it over and leave the
  // source without one.
  MvSystemJoin(const MvSystemJoin& other);
  MvSystemJoin(MvSystemJoin&& other) noexcept;
  MvSystemJoin& operator=(const MvSystemJoin& other);
  MvSystemJoin& operator=(MvSystemJoin&& other) noexcept;
  // Virtual, as joiners are deleted through this base.
  virtual ~MvSystemJoin();

  void SetStopWhenBestSolutionFound(bool flag) { stopWhenBestSolutionFound = flag; }
  // Degrees; the bend angle the tee joiner's one-bend try takes when it is a candidate.
  void SetPreferredBendAngle(double degrees) { preferredBendAngle = degrees; }
  // The floor and system name of the product, and its system class, except that a
  // radiator or coil joined at a joint other than 0 makes return fittings (class 4) and
  // one joined at joint 0 supply fittings (class 0).
  void SetPropertyProduct(MvProduct* product);
  // The new product takes the property product's floor, system name and system class;
  // its discipline stays. Nothing for null.
  void SetProperties(MvProduct* product);
  // The discipline names of the two products are equal, ignoring case.
  static bool CompatibleSystems(MvProduct* p1, MvProduct* p2);
  // The product's joint at the index; null for a null product or an index it has none at.
  static MvJoint* JointAt(MvProduct* product, int index);

  // --- Fitting factories. Every product made is new and belongs to the caller; none is
  // added to a table, connected or given the properties. Null when the selector makes
  // none, the dimension is of none of the three shapes, or the legs run along one line.

  // A bend of the angle (degrees) for the cross-section, its joint 0 facing back along
  // the first leg and its cross point at the corner. The leg directions run towards the
  // corner; the reference axis (the first end's second axis) tells how a flat-oval or
  // rectangular section lies. exactAngle gives a circular bend of exactly that angle (a
  // special bend when the catalogue has none).
  static MvProduct* NewBend(MvWorkspace* workspace, double angle, MvDimension* dimension, AcGePoint3d corner,
                            AcGeVector3d firstLeg, AcGeVector3d secondLeg, AcGeVector3d referenceAxis,
                            bool exactAngle);
  // A straight of the cross-section, unplaced, of the catalogue's length.
  static MvProduct* NewStraight(MvWorkspace* workspace, MvDimension* dimension);
  // The cross that matches the tee for the same sizes, unplaced; null for a product that
  // is no tee of a kind with a cross, and in a ventilation system for a circular cross
  // that is not the catalogue's of the tee's diameter. The table is not read.
  static MvProduct* NewX(MvWorkspace* workspace, MvProductTable& table, MvProduct* tee);
  // Turns q a quarter turn about the axis of its joint k when its cross-section does not
  // lie as p's joint i asks: a rectangular or flat-oval end with width and height swapped
  // against the other comes to lie crossed, one of the same size parallel.
  static void RotateAgainstJoint(MvProduct* p, MvProduct* q, int i, int k);

 protected:
  // The solution lists of the derived joiners: pairs of products the joiner owns.
  using SolutionList = std::vector<std::pair<MvProduct*, MvProduct*>>;
  // Copies of both products of every pair (a null stays null), owned by the caller.
  static SolutionList CopySolutions(const SolutionList& list);
  // Deletes both products of every pair and empties the list.
  static void DeleteSolutions(SolutionList& list);

  // A new table, owned by the caller, made the plain table copy of the working table.
  // Always the base copy, also on a derived joiner.
  virtual MvProductTable* CreateTemporaryTable(MvProduct*& first, MvProduct*& second);
  // The plain table copy: target a copy of source, the two products re-bound to their
  // copies, the joint indices of construction back, the join diameter and dimension
  // from the first product's joint, and one-joint products put back onto the curved
  // openings of circular straights. Always true.
  virtual bool SetTemporaryTable(MvProductTable& source, MvProductTable& target, MvProduct*& first,
                                 MvProduct*& second);
  // A new table, owned by the caller, made the copy of the working table that this
  // joiner's own SetTemporaryTable makes.
  MvProductTable* CreateOwnTemporaryTable(MvProduct*& first, MvProduct*& second);

  // Gives a product that does not stretch a straight at its joint j (a female circular
  // end first a spigot connector, then the straight on it), added to the table with the
  // properties, connected and placed at its minimum length; j becomes 1 on the straight
  // returned. Null, j and the table unchanged, for a stretchable product, a joint of no
  // known kind (a rectangular one without rectangular), no catalogue product, or a
  // joint already taken.
  MvProduct* StraightInserted(MvProductTable* table, MvProduct* product, int& j, bool rectangular);
  // Turns the fitting at a branch end so that its joint a faces the main duct whose axis
  // runs from start to end: a bend, tee or cross spun about its joint 1 - a, a saddle
  // turned about the duct it sits on and connected to its side again. False, the fitting
  // unchanged, for eccentric fittings, other classes, a saddle on nothing, when the main
  // duct or the spin axis is not square to the line to the main duct, and for a saddle
  // that its duct does not take back once turned (it is put back where it was).
  bool AimProduct(MvProductTable* table, MvProduct* product, int a, AcGePoint3d start, AcGePoint3d end);
  // The angle of the two vectors is a right angle within the angle tolerance.
  static bool IsPerpendicular(AcGeVector3d u, AcGeVector3d w);
  // An air terminal (a VTerminal or a VGenericTerminal, or derived): the end a flexible
  // duct may reach.
  static bool IsAirTerminal(MvProduct* product);
  // The join dimension becomes a copy of the dimension.
  void SetDimension(MvDimension* dimension);
  // A copy of the dimension, owned by the caller; null for null.
  static std::unique_ptr<MvDimension> CloneDimension(MvDimension* dimension);
  // ConnectWithReductionCheck of joint ja of a to joint jb of b in the table, through the
  // workspace's selector, with no eccentric reducers, no fitting name and offset
  // reducers where the ends are offset.
  bool Connect(MvProductTable* table, MvProduct* a, MvProduct* b, int ja, int jb);

  // The static NewBend with the joiner's workspace, not of an exact angle.
  MvProduct* NewBend(double angle, MvDimension* dimension, AcGePoint3d corner, AcGeVector3d firstLeg,
                     AcGeVector3d secondLeg, AcGeVector3d referenceAxis);
  // A circular bend of the angle (degrees) and diameter, placed at the corner.
  MvProduct* NewBend(double angle, double diameter, AcGePoint3d corner, AcGeVector3d firstLeg,
                     AcGeVector3d secondLeg);
  // A circular tee (angle in degrees) placed at the corner, its joint 0 facing back
  // along the first leg.
  MvProduct* NewTee(double angle, double mainDiameter, double branchDiameter, AcGePoint3d corner,
                    AcGeVector3d firstLeg, AcGeVector3d secondLeg);

  double preferredBendAngle = 0.0;  // degrees
  bool eccentric = false;
  int j1 = 0;
  int j2 = 0;
  int firstJointOfConstruction = 0;
  int secondJointOfConstruction = 0;
  MvProduct* first = nullptr;   // not owned: the latest temporary table's
  MvProduct* second = nullptr;  // not owned: the latest temporary table's
  MvSituation firstSituation;
  MvSituation secondSituation;
  MvProductId firstId;
  MvProductId secondId;
  bool aim = false;
  double joinDiameter = 0.0;
  std::unique_ptr<MvDimension> joinDimension;
  MvWorkspace* workspace = nullptr;  // not owned
  // Only its floor, system name and system class are used (and copied).
  MvProduct propertyProduct;
  MvProductTable* workingTable = nullptr;  // not owned
  bool stopWhenBestSolutionFound = false;
  std::vector<double> sewerAngles;  // degrees

 private:
  // Every member but the join dimension, which copies and moves treat apart; of the
  // property product its three fields.
  void CopyShared(const MvSystemJoin& other);
};
