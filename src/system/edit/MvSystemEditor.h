// Editing operations over a product table that the caller owns: straights cut so that a
// product sits in the run, at one point or between two points, the side openings (soft
// joints) of a cut straight divided between its two parts with their connections, and
// every opening of one straight moved onto another; a chain of products taken out of a
// run, a circular bend replaced by a tee, and the products of a system numbered.
//
// A cut makes a new straight: a copy of the straight without openings, connections or
// drawing handle, added to the table at once (the table owns it), which takes the part
// at the straight's end; the straight keeps its start part. Nothing is removed from the
// table: a new straight of a cut that gives up stays in it with the deleted mark. All
// connections change on both sides.
#pragma once

#include <set>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "product/MvProductId.h"

class MvProduct;
class MvProductTable;
class MvSelector;
class VCircTee;

class MvSystemEditor {
 public:
  // Cuts the straight (any breakable product) at the inserted product (one that is
  // insertable, or any with force), whose insert joints meet the parts as they are: the
  // cut faces take the flange types of the joints they meet; newStraight receives the new
  // straight (null when none is made). False, nothing changed, for missing products or
  // ones that cannot be broken or inserted; false, the new straight marked deleted, when
  // the openings cannot be divided.
  static bool BreakUpStraight(const MvProductId& straightId, const MvProductId& insertId, MvProductTable* table,
                              MvProduct*& newStraight, bool force);
  // Cuts the straight (any breakable product) at the inserted product, which takes the
  // run between its two insert joints: the straight ends at the one nearer its start,
  // the new straight starts at the other; both are connected to it, the straight's
  // neighbour at its end moves over to the new straight's end. Without a selector, or
  // where the joint kinds pair, the joints are connected as they are, else through the
  // reduction check with the selector. On a rectangular straight an inserted product
  // that lies within the straight's minimum length of one of its ends is snapped onto
  // that end instead: the straight gives way to it, the former neighbour there meets its
  // other insert joint and no new straight is made. False, nothing changed, for missing
  // products, a straight that cannot be broken or an opening that lies too close to the
  // inserted product; false, the new straight marked deleted, when the openings cannot be
  // divided.
  static bool BreakUpStraight(const MvProductId& straightId, const MvProductId& insertId, MvProductTable* table,
                              bool, MvSelector* selector);
  // Cuts the straight at the point, measured from its start along its axis, and joins
  // the two parts there; the cut faces get the current flange type (unlocked, status 0).
  // False, the new straight marked deleted, for a cut at or beyond the straight's end or
  // openings that cannot be divided; false, nothing made, for a missing straight or one
  // that cannot be broken.
  static bool BreakUpStraight(const MvProductId& straightId, AcGePoint3d point, MvProductTable* table, bool);

  // Cuts the straight (any straight of the three shapes) at each length, measured from
  // its joint 0, the last first, so that ascending lengths cut it at every place: with a
  // model product (not the null id) a copy of it is inserted there, else the straight is
  // cut at the point. A cut that fails is skipped (its copy marked deleted). False,
  // nothing changed, only for a missing straight or a product of another class.
  static bool BreakUpStraight(const MvProductId& straightId, const MvProductId& modelId, std::vector<double> lengths,
                              MvProductTable* table);
  // Opens the straight between the two points (either order), measured from its start
  // along its axis: it ends at the nearer, the new straight starts at the farther and
  // takes the straight's neighbour at its end; the two parts are not joined. False, the
  // new straight marked deleted, for a point at or beyond the end or openings that
  // cannot be divided; false, nothing made, for a missing straight or one that cannot be
  // broken.
  static bool BreakUpStraight(const MvProductId& straightId, AcGePoint3d p1, AcGePoint3d p2, MvProductTable* table);

  // Divides the openings of straight, cut between firstCut and secondCut, between it
  // (its part from its start to firstCut) and newStraight (from secondCut to the end): an
  // opening that fits on neither part, or a rectangular one too close to the first cut,
  // makes the division fail with nothing changed; one that fits only on the second part
  // moves to newStraight with its connection, keeping its place in the drawing. Only two
  // straights of one shape (circular, rectangular or flat-oval) can be divided: false,
  // nothing changed, for any other pair or a null one.
  static bool DivideSoftJoints(AcGePoint3d firstCut, AcGePoint3d secondCut, MvProduct* straight,
                               MvProduct* newStraight, MvProductTable* table);
  // Moves every opening of source onto target, a straight of the same shape, where it
  // lies in the drawing, with its connection; nothing checks that it fits there. False,
  // nothing moved, for straights of different shapes or other products.
  static bool MoveSoftJoints(MvProduct* source, MvProduct* target, MvProductTable* table);
  // Takes the chain of products (lowest and highest id its two ends) out of its run: every
  // product of it is disconnected and marked deleted, and the two products that met its
  // ends are connected with each other; nothing moves. False, nothing changed, for an
  // empty set, a missing end or neighbour, an end without a connection out of the chain,
  // or neighbour joints that cannot be connected.
  static bool PullOutSequence(std::set<MvProductId>& ids, MvProductTable* table);
  // Puts the tee (in no table yet) in the place of the circular bend: the table takes it,
  // its branch (joint 1) takes the bend's connection at end bendEnd and its joint 0 the
  // other end's, the straights are stretched to it and the bend gets the deleted mark;
  // the tee's id. The null id, the tee still the caller's, when the product is no
  // circular bend.
  static MvProductId SwitchBendForTee(const MvProductId& bendId, VCircTee* tee, int bendEnd, MvProductTable* table);

  // Gives the products of the system that a top-down walk from start (entered at
  // startJoint) reaches calculation numbers 1, 2 ... in walk order, on through air
  // terminals; each takes start's system class (radiators, coils and start symbols
  // excepted). The flag has no effect.
  static void AssignCalcNo(MvProductTable* table, MvProduct* start, int startJoint, bool);
  // Numbers the products of the system a walk from start reaches, the walk stopping at
  // terminals: with productNumbers, new products (design status 0) of the kinds asked
  // for take product numbers, equal keys (MvNumberingKey, by keyKind) one number, each
  // series counting from after its highest number in the table (unless ignoreExisting;
  // the unnamed series from startNumber at least); a numbered product keeps its number
  // unless renumber and its key is new. Without productNumbers, calculation numbers from
  // startNumber. System classes as above.
  static void AssignProductNo(MvProductTable* table, MvProduct* start, int startJoint, bool numberAirDevices,
                              bool numberCircular, bool numberRectangular, bool numberFlatOval, bool productNumbers,
                              bool renumber, bool ignoreExisting, int startNumber, int keyKind);
};
