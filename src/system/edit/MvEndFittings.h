// What the repairs that put fittings on product ends share: requests to the selector
// that give nothing without one, the kinds and sizes of joints as those repairs tell
// them (a derived kind counts as its base), and the hand-over of a fitting put at a
// product's joint.
#pragma once

#include <map>
#include <memory>
#include <string>

class MvJoint;
class MvObjectClass;
class MvProduct;
class MvProductTable;
class MvSelector;
class MvSituation;

namespace MvEndFittings {

using Measures = std::map<std::string, double>;

// A new product of the class from the selector, owned by the caller: sized by the
// measures, or by one size of the class's indexing measure; null without a selector or
// when the catalogue has none.
std::unique_ptr<MvProduct> Ask(MvSelector* selector, MvObjectClass* productClass, Measures measures,
                               const std::string& range = "", const std::string& jointGroup = "");
std::unique_ptr<MvProduct> Ask(MvSelector* selector, MvObjectClass* productClass, double size,
                               const std::string& range = "", const std::string& jointGroup = "");

bool IsCircular(MvJoint* joint);
bool IsCircMale(MvJoint* joint);
bool IsCircFemale(MvJoint* joint);
bool IsTransfer(MvJoint* joint);
bool IsFlatOval(MvJoint* joint);
bool IsFlatOvalMale(MvJoint* joint);
bool IsFlatOvalFemale(MvJoint* joint);
bool IsFlatOvalFlanged(MvJoint* joint);
bool IsRectangular(MvJoint* joint);

// The sizes of a circular, flat-oval or rectangular joint (a circular one is its
// diameter both ways).
double Diameter(MvJoint* joint);
double Height(MvJoint* joint);
double Width(MvJoint* joint);

// The joint of the product at the index, owned by the product; null for none.
MvJoint* JointAt(const MvProduct& product, int index);

// A fitting made for the product's joint takes the product's floor, system name and
// system class, and the keep-length mark passes to it; then the table takes it, it is
// connected with its joint 0 to the joint and placed there, facing it (world is the
// joint's world situation). Answers the fitting, which the table owns.
MvProduct* PutAt(MvProductTable* table, MvProduct* product, int jointIndex, std::unique_ptr<MvProduct> fitting,
                 const MvSituation& world);

}  // namespace MvEndFittings
