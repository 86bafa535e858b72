// Repair and checking of product systems after editing: static functions over a product
// table that the caller owns. The table's products are never deleted here: what a
// repair removes gets the deleted mark, and the caller writes the table back or drops
// it (only a fitting that a call has just inserted, and that does not serve, is taken
// out again). Products with the deleted mark count as gone.
//
// It holds the connection of two joints with whatever their ends need (an insulation
// stop, a chain of circular reducers, a coupling piece, an S-bend, a reducer or a
// transition, each made by the selector and added to the table), the small fittings put
// on one joint (a straight piece on a male end, an insulation stop, a cap), the removal
// of reducer chains, the repairs of straight runs (straights stretched back onto the
// fixed products they meet, soft joints put back, one product switched for another),
// the recovery of the table's connections (stale records cleaned up, free joints that
// lie together joined again), and the adjustment of systems whose products were moved.
// Beside those: the fit check, on which every joining and repair solution depends (the
// guard of a solution is MvSystemFitController), and the chains of circular reducers
// between two diameters.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "product/MvProductId.h"

class MvDimension;
class MvErrorLog;
class MvJoint;
class MvProduct;
class MvProductTable;
class MvSelector;
class MvSituation;

// The size text of a joint: the diameter ("160"), width by height ("500x300") of a
// rectangular or flat-oval joint, else empty; no decimals.
std::string DimensionText(MvJoint* joint);

class MvSystemResolver {
 public:
  // Connects joint j1 of p1 with joint j2 of p2, both products of the table, first
  // inserting what the two ends need to meet: an insulation stop where only one end is
  // lined, a chain of reducers between two diameters, a spigot connector between two
  // female ends, a short straight between two male ones, a socket connector between a
  // female and a transfer end, and for flat-oval and rectangular ends, and ends of two
  // shapes, S-bends, connectors, reducers and transitions. Every fitting comes from the
  // selector, is added to the table, placed against the end it continues and connected
  // on both sides; where it leaves a gap of another kind the call goes on from its free
  // end (at most 16 levels deep). eccentric makes circular chains of eccentric reducers
  // turned towards p2's axis; the second flag only passes on to those nested calls.
  // fittingName asks for one fitting where the ends are offset or differ
  // ("VFlatOvalSBend", "VFlatOvalSEasyBend", "VRectSBend", "VRectReducer"), and then
  // gives rectangular reducers and transitions the distance of the ends as their length.
  // noOffset joins matching rectangular ends directly whatever their offset; else,
  // with offset, ends 0.1 or more apart get an offset reducer. False when a fitting
  // cannot be made or does not fit, for a null product or table, one product twice or
  // a joint taken or missing; the fittings of a failed call may stay in the table, so
  // callers try on a copy. Without a selector only ends that meet as they are join.
  static bool ConnectWithReductionCheck(MvProductTable* table, MvSelector* selector, MvProduct* p1, MvProduct* p2,
                                        int j1, int j2, bool eccentric, bool, const std::string& fittingName,
                                        bool noOffset, bool offset);
  // Twice the lining of the one of the two ends that is lined (a hard insulation with an
  // inner thickness on a circular or flat-oval joint, or the big end of an insulation
  // stop): positive for p1's, negative for p2's; 0 when both or neither are.
  static double InsulationDifference(MvProduct* p1, MvProduct* p2, int j1, int j2);

  // --- Fittings on one joint. Each is made by the selector in the product's system and
  // floor, added to the table and connected with its joint 0 to the product's joint,
  // where it is placed facing it; the out argument is set only on success.
  // A straight of its minimum length on a circular male or flat-oval male or flanged
  // joint (joint the product's joint in world form), so that another male end can meet
  // it; never on a product that stretches. The straight takes the keep-length mark.
  static bool AddSocketConnector(MvProductTable* table, MvSelector* selector, MvProduct* product, MvJoint* joint,
                                 int jointIndex, MvProduct*& piece);
  // An insulation stop from the size of the (world) joint down by difference, in the
  // product's series, taking the keep-length mark; on success the selector's current
  // series becomes the stop's plain series, for the fittings asked next.
  static bool AddInsulationStop(MvProductTable* table, MvSelector* selector, MvProduct* product, MvJoint* joint,
                                int jointIndex, double difference, MvProduct*& stop);
  // Closes a free hard joint with an end cap (a cleaning cap on a circular joint when
  // endCap is false), joined through the reduction check; a circular cap that lies
  // sideways keeps its second axis level. False, nothing left in the table, when the
  // joint is taken, soft or of no capped kind, or no cap fits.
  static bool InsertCap(MvProductTable& table, MvSelector* selector, MvProduct* product, int jointIndex,
                        bool endCap);

  // True for the reducers and transitions of every shape (derived classes included) and,
  // unless excluded, for circular spigot connectors; false for null.
  static bool IsReducer(const MvProduct* product, bool excludeSpigotConnectors);
  // Removes the chain of reducers (spigot connectors included) that hangs at the joint
  // of product: each reducer is disconnected and marked deleted, walking from one of its
  // two joints to the other. The product behind the chain is disconnected from it and
  // named by farId and farJoint (its joint that met the chain); true only then. A chain
  // that ends at a free joint is removed all the same (false); when the first neighbour
  // is not a reducer nothing changes (false).
  // --- Recovery of connections.
  // Disconnects (both sides) every connection of the table's products, deleted ones
  // included, whose two joints can no longer meet by their kinds
  // (MvProductConnection::IsValid); with directionAudit also those whose joints deviate
  // from facing each other by 22.5 degrees or more. Then the free joints within
  // MvGe::DistTol are connected (ConnectAdjacentConnections).
  static void AuditJoints(MvProductTable* table, bool directionAudit);
  // Connects free joints of different products (those marked deleted left out) that lie
  // at most maxDistance apart, face each other within 22.5 degrees and fit by size, kind
  // and series: each to the first such partner after it in table and joint order among
  // those in its plan cell and the eight around it (cells at least maxDistance wide),
  // each joint at most once. The flag has no effect. True.
  static bool ConnectAdjacentConnections(MvProductTable* table, double maxDistance, bool);
  // Offers each free circular end or grasp (or joint that meets a rectangular opening)
  // of a product not marked deleted to the other products in table order, those marked
  // deleted left out: the first whose series fits and whose ConnectToSide takes it wins.
  // True.
  static bool SideconnectAdjacentConnections(MvProductTable* table);
  // Whether the series of the two products fit each other: an insulation stop, an empty
  // series or "Rect" fits all, equal names fit, and so do two names of one group of
  // double-wall or single-wall series. The order of the two plays no part.
  static bool SetsIsValid(MvProduct* a, MvProduct* b);
  // Disconnects (both sides) every connection of the listed products whose joints lie
  // farther apart than maxDistance; true when there was none. The flag has no effect.
  static bool PurgeRemoteConnections(const std::set<MvProductId>& ids, MvProductTable* table, double maxDistance,
                                     bool);
  // After an import: remote connections disconnected, invalid and one-sided records
  // cleaned up, unconnected soft joints removed, then the free joints within distance
  // connected and free circular ends connected to sides. The flags pass on to
  // ConnectAdjacentConnections and PurgeRemoteConnections. True.
  static bool RecoverConnections(MvProductTable* table, double distance, bool adjacentFlag, bool remoteFlag);
  static bool RemoveReducerChain(MvProductTable& table, MvProduct* product, int joint, MvProductId& farId,
                                 int& farJoint);

  // --- Adjustment of systems after products moved (the walks of MvSystemAdjust).
  // From every product with the keep-length mark outwards, as far as joints do not meet:
  // straights stretched where they aim at their neighbour, else neighbours moved onto
  // them. reducersOnly walks into reducers only; breakAtLocked disconnects a
  // position-locked neighbour instead of moving it; deleteUntouched deletes from the
  // table every product that took part in no gap (disconnected first), the guides kept.
  static void SimpleAdjust(MvProductTable* table, bool deleteUntouched, bool reducersOnly, bool breakAtLocked);
  // Everything reachable from the product, each gap closed by a stretch where the
  // straight aims at its neighbour, else by moving the neighbour (never one with the
  // keep-length mark).
  static void CompleteAdjust(MvProductTable* table, MvProduct* product);
  // The runs between corners (bends, tees, terminals, side outlets) adjusted from each
  // corner in turn; the corners themselves are never moved by it. deleteUntouched as
  // above.
  static void CornerAdjust(MvProductTable* table, bool deleteUntouched);
  // Pulls the products beyond joint startJoint of start up against it, one after the
  // other, each straight shrunk to its minimum length (end excepted), as far as end, a
  // free joint, a product without exactly two joints or one met before.
  static void SectionAdjust(MvProductTable& table, MvProduct* start, int startJoint, MvProduct* end);

  // --- Straight runs and soft joints.
  // Stretches each straight (any stretchable product) whose end lies apart from the
  // fixed product it is connected to onto that product's joint, its other end staying.
  // False when a gap between two fixed products, or two straights, stays open.
  static bool FixStraights(MvProductTable* table);
  // Cuts every circular straight longer than maximumLength into pieces joined by spigot
  // connectors of its diameter from the selector, as PlanStraightPieces lays them out
  // from its second joint; the straight keeps the piece at its first joint. A straight
  // that no cut can divide within its minimum length and the maximum is left whole, and
  // the command's errors say why. A straight is left as far as it was cut when no
  // connector can be made or a cut fails (that connector marked deleted). Nothing for a
  // length of 0 or less.
  static void SplitStraights(MvProductTable* table, MvSelector* selector, double maximumLength);
  // The lengths of the pieces to cut off a straight of that length, from its second joint
  // back, each followed by a connector; what remains stays at the first joint. The fewest
  // pieces, none longer than the maximum nor shorter than the minimum: pieces of the
  // maximum, and where the piece left would fall short of the minimum, the last two (or
  // as many more as it takes) share what remains in equal lengths. Empty for a length
  // within the maximum; nothing when no count of pieces fits both limits.
  static std::optional<std::vector<double>> PlanStraightPieces(double length, double minimumLength,
                                                               double maximumLength, double connectorLength);
  // Puts each soft joint back onto the joint it is connected to (the product keeps its
  // place), and turns a rectangular opening a quarter where its section lies the wrong
  // way on the one it meets.
  static void FixSoftJoints(MvProductTable* table);
  // Gives each soft circular joint the diameter of the circular joint it meets.
  static void AssureSoftJointDimension(MvProductTable* table);
  // Puts the new product (already in the table) on the old one's centre and joins it,
  // through the reduction check, to each product the old one met at a joint the new one
  // has; the old one gets the deleted mark, the new one the keep-length mark, and the
  // straights are stretched to what moved. True.
  static bool SwitchProduct(MvProduct* oldProduct, MvProduct* newProduct, MvProductTable* table,
                            MvSelector* selector);
  // Changes nothing: reductions are repaired where ends are joined. True.
  static bool FixReductions(MvProductTable* table, MvSelector* selector);
  // The reduction repair after the products of ids were resized (ReductionRepair): the
  // reducer chains that no longer fit next to them replaced, then their connections
  // checked. excludeConnectors keeps spigot connectors out of a chain at its first
  // product.
  static void FixReductions(MvProductTable* table, MvSelector* selector, std::set<MvProductId>& ids, MvErrorLog* log,
                            bool excludeConnectors);
  // Circular sections of one diameter, flat-oval ones of one size; any other pair
  // (rectangular ones of every size, mixed or missing ones) counts as equal.
  static bool EqualDimension(MvDimension* a, MvDimension* b);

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

  // --- Connection checks, one connection at a time.
  // Every connection of every product (deleted ones and a product's connections to
  // itself included) whose joints lie strictly farther apart than maxDistance (a limit
  // below the point tolerance taken as that tolerance, MvGe::IsFartherThan): "Distance
  // d" (kApart), one entry per pair of products. The log must not be null.
  static void CollectRemoteConnections(MvProductTable* table, MvErrorLog* log, double maxDistance);
  // Every hard joint without a connection, unconnectable rectangular ends aside, of every
  // product (deleted ones included): one kUnconnected entry per joint. The log must not
  // be null.
  static void CollectUnconnectedObjects(MvProductTable* table, MvErrorLog* log);
  // False when connected hard joints of two present products fail DimensionOK; the log,
  // when given, gets "a with b" (DimensionText of each, kSizeMismatch) once per pair.
  static bool ConnectedDimensionsOK(MvProductTable* table, MvErrorLog* log);
  // Joins again, through the reduction check and in the product's own series and
  // system, each connection of the product whose hard joints do not fit (start symbols
  // are left alone); fittings go into the table. A connection that cannot be joined so
  // is logged (kUnrepairedSize, at the product's joint), made again as it was when both
  // joints are still free, and makes the answer false. The selector's series and
  // system are put back.
  static bool ControlProductConnections(MvProduct* product, MvProductTable* table, MvSelector* selector,
                                        MvErrorLog* log);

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

// The table routines of the recovery. A connection that only one of two products holds is
// completed on the other, unless that one already meets the first at another joint; then
// it and every record naming a missing product or joint are removed.
void MakeConnectionsMutual(MvProductTable* table);
// MvProduct::PurgeInvalidConnections of every product.
void PurgeTableInvalidConnections(MvProductTable* table);
// MvProduct::PurgeUnconnectedSoftJoints of every product.
void PurgeTableUnconnectedSoftJoints(MvProductTable* table);
