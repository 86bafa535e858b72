// The import's joining of the products made: the four connection passes over the paired
// record joints, the joins across connector and tap records, the join of two product
// joints with the fittings their ends need, the fixed products and the straights merged
// across spigot connectors. Everything works in the import's table; products given out
// belong to it.
#pragma once

#include <cstdint>
#include <set>

class MvProduct;
class MvProductId;
class MvProductTable;
class MvSelector;
class MvTableImport;

// One pass over the records: joint to joint (paired joints that both map to product
// joints) or into the sides of straights (a neighbour mapped to a side joint), over
// straight records only or over the others. A joint once tried is left to later
// passes. False when the meter was cancelled. The angle tolerance comes back as it was.
bool SolveConnections(MvTableImport& import, bool jointToJoint, bool straightsOnly);
// Joins the two neighbours of every connector record directly; the record is used then.
void JoinConnectorRecords(MvTableImport& import);
// Joins the branch neighbour of every tap record into the side of its main neighbour by
// a saddle; the record is used then.
void JoinTapRecords(MvTableImport& import);
// Connects joint jointA of the product idA with joint jointB of idB through the
// reduction check (eccentric reducers where the centres lie apart across the axis),
// then lets the stretchable one of the two follow its section. False when either is
// missing or the join fails.
bool ConnectJoints(MvTableImport& import, MvProductTable* table, MvSelector* selector, const MvProductId& idA,
                   const MvProductId& idB, int jointA, int jointB);
// The section adjustment of y's side against x; an adjustment that shifts y's joint
// sideways is undone and the pair disconnected.
void AdjustConnectedPair(MvProductTable* table, MvProduct* x, MvProduct* y, int jointX, int jointY);
// The equivalent diameter of the joint's section; 0 without the joint or a section.
double JointEquivalentDiameter(MvProduct& product, int joint);
// Only the products of records of the kinds keep their place; then the simple
// adjustment of the table.
void MarkFixedProducts(MvTableImport& import, const std::set<std::int32_t>& kinds);
// Removes the male-male spigot connectors the joiners put between products; where one
// joined two straights, the first is stretched over the second, which is deleted, and
// takes its far connection and side taps.
void MergeStraightsAtSpigotConnectors(MvTableImport& import);
