// Joints a test gives a product.
#pragma once

#include <memory>

#include "joint/MvJoint.h"
#include "product/MvProduct.h"

namespace aerodux::test {

// Puts the joint at the index unless the product has one there already: a class that
// makes its own joints keeps them, and the joint not taken is freed.
inline void PutJointIfFree(MvProduct* product, int index, std::unique_ptr<MvJoint> joint) {
  if (product->joints.Insert(joint.get(), index)) joint.release();
}

}  // namespace aerodux::test
