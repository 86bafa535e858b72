/*
 * Helpers for putting a fitting on a joint of a product. Ask obtains a candidate from the
 * selector, the joint tests and measures let a caller choose by the joint's class and size, and
 * PutAt places the chosen fitting in the table, connected and turned into position. A fitting
 * belongs to the caller until PutAt hands it to the table.
 */
#include "system/edit/MvEndFittings.h"

#include <utility>

#include "selector/MvSelector.h"
#include "joint/MvCircJoint.h"
#include "filing/MvDimension.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"
#include "joint/VFlatOvalFemale.h"
#include "product/VFlatOvalFlanged.h"
#include "joint/VFlatOvalMale.h"
#include "joint/VTransferEnd.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"

namespace MvEndFittings {

std::unique_ptr<MvProduct> Ask(MvSelector* selector, MvObjectClass* productClass, Measures measures,
                               const std::string& range, const std::string& jointGroup) {
  // Without a selector there is no candidate, so callers must test the result before using it or
  // passing it to PutAt.
  if (selector == nullptr) return nullptr;
  return std::unique_ptr<MvProduct>(selector->NewProduct(productClass, measures, range, jointGroup, "", "", true));
}

std::unique_ptr<MvProduct> Ask(MvSelector* selector, MvObjectClass* productClass, double size,
                               const std::string& range, const std::string& jointGroup) {
  if (selector == nullptr) return nullptr;
  return std::unique_ptr<MvProduct>(selector->NewProduct(productClass, size, range, jointGroup, "", ""));
}

bool IsCircular(MvJoint* joint) { return MvCircJoint::Cast(joint) != nullptr; }
bool IsCircMale(MvJoint* joint) { return VCircMale::Cast(joint) != nullptr; }
bool IsCircFemale(MvJoint* joint) { return VCircFemale::Cast(joint) != nullptr; }
bool IsTransfer(MvJoint* joint) { return VTransferEnd::Cast(joint) != nullptr; }
bool IsFlatOval(MvJoint* joint) { return MvFlatOvalJoint::Cast(joint) != nullptr; }
bool IsFlatOvalMale(MvJoint* joint) { return VFlatOvalMale::Cast(joint) != nullptr; }
bool IsFlatOvalFemale(MvJoint* joint) { return VFlatOvalFemale::Cast(joint) != nullptr; }
bool IsFlatOvalFlanged(MvJoint* joint) { return VFlatOvalFlanged::Cast(joint) != nullptr; }
bool IsRectangular(MvJoint* joint) { return MvRectJoint::Cast(joint) != nullptr; }

// A round joint's dimension carries its diameter as the width.
double Diameter(MvJoint* joint) { return Width(joint); }
// Neither the joint nor its dimension is tested here or in Width, so both must exist.
double Height(MvJoint* joint) { return joint->GetDimension()->GetHeight(); }
double Width(MvJoint* joint) { return joint->GetDimension()->GetWidth(); }

MvJoint* JointAt(const MvProduct& product, int index) {
  // A negative index is answered first, because the cast would turn -1 into a huge unsigned
  // position.
  return index < 0 ? nullptr : product.joints[static_cast<unsigned int>(index)];
}

// The fitting must not be null, and its joint 0 is the one that meets the product's joint. The
// returned pointer is only for further use; the table keeps the product.
MvProduct* PutAt(MvProductTable* table, MvProduct* product, int jointIndex, std::unique_ptr<MvProduct> fitting,
                 const MvSituation& world) {
  fitting->floor = product->floor;
  fitting->systemName = product->systemName;
  fitting->systemClass = product->systemClass;
  // The mark moves instead of being copied: afterwards the fitting carries it and the product no
  // longer does.
  if (product->keepUnadjusted) {
    product->keepUnadjusted = false;
    fitting->keepUnadjusted = true;
  }
  MvProduct* added = fitting.release();
  table->AddProduct(added);
  product->ConnectWith(added, jointIndex, 0);
  added->RotateToSituation(0, world, true);
  return added;
}

}  // namespace MvEndFittings
