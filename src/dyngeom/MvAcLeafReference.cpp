#include "dyngeom/MvAcLeafReference.h"

void MvAcOpenDynamicGeometryLeaf(MvAcLeafReference& reference, AcDbObjectId id,
                                 std::shared_ptr<DynamicGeometryLeaf> fallback) {
  reference.holder = nullptr;
  // Whether the open succeeded shows in the holder; its status tells nothing more.
  acdbOpenObject(reference.holder.slot(), id, AcDb::kForRead, false);
  reference.leaf = nullptr;
  if (reference.holder.get() != nullptr) {
    reference.leaf = reference.holder.get();
  } else if (fallback) {
    reference.leaf = fallback.get();
  }
  fallback.reset();
}
