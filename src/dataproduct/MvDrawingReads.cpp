/*
 * Asks a dynamic-geometry product to hold its definition; any other product gets null.
 */
#include "dataproduct/MvDrawingReads.h"

#include "dataproduct/VDynamicGeometryProduct.h"

std::unique_ptr<MvDrawingHold> MvHoldDrawingReads(MvProduct& product) {
  if (auto* dynamic = VDynamicGeometryProduct::Cast(&product); dynamic != nullptr) return dynamic->HoldDefinition();
  return nullptr;
}
