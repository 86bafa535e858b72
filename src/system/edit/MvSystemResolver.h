// Repair and checking of product systems after editing: static functions over a product
// table that the caller owns. Products are never deleted here: what a repair removes
// gets the deleted mark, and the caller writes the table back or drops it. Products
// with the deleted mark count as gone.
//
// So far it holds what a product swap needs: connecting two joints (directly; no reducer
// or adapter is inserted yet where the ends differ) and the removal of reducer chains;
// and what the rotation of an entity needs: the audit of the table's connections (the
// free joints that lie together are not joined again yet); and the adjustment that the
// outline block asks after shrinking products, so far for tables whose connected joints
// already meet. Beside those: the fit check, on which every joining and repair solution
// depends (the guard of a solution is MvSystemFitController), and the chains of circular
// reducers between two diameters.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "product/MvProductId.h"

class MvErrorLog;
class MvJoint;
class MvProduct;
class MvProductTable;
class MvSelector;
class MvSituation;

class MvSystemResolver {
 public:
  // Connects joint of product with otherJoint of other, both ways (MvProduct::ConnectWith);
  // false, with nothing changed, when either joint is taken or missing.
  static bool ConnectWithReductionCheck(MvProductTable* table, MvSelector* selector, MvProduct* product,
                                        MvProduct* other, int joint, int otherJoint, bool keepFirst,
                                        bool keepSecond, const std::string& systemName, bool silent,
                                        bool allowAdapters);
  // True for the reducers and transitions of every shape (derived classes included) and,
  // unless excluded, for circular spigot connectors; false for null.
  static bool IsReducer(const MvProduct* product, bool excludeSpigotConnectors);
  // Removes the chain of reducers (spigot connectors included) that hangs at the joint
  // of product: each reducer is disconnected and marked deleted, walking from one of its
  // two joints to the other. The product behind the chain is disconnected from it and
  // named by farId and farJoint (its joint that met the chain); true only then. A chain
  // that ends at a free joint is removed all the same (false); when the first neighbour
  // is not a reducer nothing changes (false).
  // Disconnects (both sides) every connection of the table's products, deleted ones
  // included, whose two joints can no longer meet by their kinds
  // (MvProductConnection::IsValid); with directionAudit also those whose joints deviate
  // from facing each other by 22.5 degrees or more.
  static void AuditJoints(MvProductTable* table, bool directionAudit);
  static bool RemoveReducerChain(MvProductTable& table, MvProduct* product, int joint, MvProductId& farId,
                                 int& farJoint);

  // Moves and stretches the table's products to their connections; products with
  // keepUnadjusted stay as they are. So far every connected pair of joints is taken to
  // meet already (as after a plain copy of the drawing's products), which leaves the
  // table as it is; the three flags belong to the straight runs' adjustment (the outline
  // block passes false, true, false).
  static void SimpleAdjust(MvProductTable* table, bool, bool, bool);
  // Stretches the straights so that their connected joints meet again; a table whose
  // connected joints meet, as SimpleAdjust leaves it so far, stays as it is.
  static void FixStraights(MvProductTable* table);

  // --- The fit check.
  // Whether joints a and b, at their world situations, can meet: circular joints of one
  // diameter; rectangular, or flat-oval, joints of one size lying alike, or of swapped
  // sizes (or square) a quarter turn apart; any other pair only when either joint has
  // no dimension (never with a missing joint). Sizes compare exactly.
  static bool DimensionOK(MvJoint* a, MvJoint* b, const MvSituation& situationA, const MvSituation& situationB);
  // Walks every connection of the table's products (of those in ids only, when given),
  // each from both sides, and answers true when no joints of a connection lie farther
  // apart than MvGe::DistTol, face away from each other by MvGe::AngleTol or more, or
  // (rectangular and flat-oval joints, side openings aside) have sections that do not
  // fit. The log, when given, gets one entry per pair of products: "Distance d"
  // (kApart), an empty text (kSectionMisfit) or "Angle a" (kNotFacing), whichever is
  // found first. Changes nothing but the log.
  static bool HasCorrectFit(MvProductTable* table, MvErrorLog* log, const std::set<MvProductId>* ids);

  // --- Circular reductions. Both append to chain (passed empty), in laying order from the
  // big joint to the small one, products made through the selector and not placed, and
  // answer true when a first reducer was found; the chain may then end above the small
  // diameter, or (GetCircReduction) with a reducer that has no dimension name. False,
  // with the chain empty, otherwise and when either joint is not circular. The chain's
  // products belong to the caller.
  // Concentric reducers (VCircReducer); the flag has no effect.
  static bool GetCircReduction(MvJoint* bigJoint, MvJoint* smallJoint, MvSelector* selector,
                               std::vector<MvProduct*>& chain, bool);
  // Eccentric reducers (VCircExcReducer), from male and female big ends only.
  static bool GetCircExcReduction(MvJoint* bigJoint, MvJoint* smallJoint, MvSelector* selector,
                                  std::vector<MvProduct*>& chain);
};
