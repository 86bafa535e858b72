#include "system/edit/MvSystemResolver.h"

#include "product/MvProduct.h"

bool MvSystemResolver::ConnectWithReductionCheck(MvProductTable*, MvSelector*, MvProduct* product, MvProduct* other,
                                                 int joint, int otherJoint, bool, bool, const std::string&, bool,
                                                 bool) {
  if (product == nullptr || other == nullptr || product == other) return false;
  return product->ConnectWith(other, joint, otherJoint);
}

bool MvSystemResolver::RemoveReducerChain(MvProductTable*, MvProduct*, int, MvProductId&, int&) { return false; }
