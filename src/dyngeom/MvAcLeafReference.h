// How a data-driven product reaches its catalogue leaf: the leaf opened from the drawing
// (held and closed by the reference) or else the product's cached leaf in memory.
#pragma once

#include <memory>

#include "arx/AcDbObjectId.h"
#include "dyngeom/DynamicGeometryLeaf.h"
#include "util/ArxObjectHolder.h"

struct MvAcLeafReference {
  // The leaf to use, or null: the held one or the fallback's (which the reference never
  // touches at release).
  DynamicGeometryLeaf* leaf = nullptr;
  // Owns the leaf when it was opened from the drawing; its release (the reference's
  // destructor, ReleaseLeafHolder) closes it.
  ArxObjectHolder<DynamicGeometryLeaf> holder;
};

// Builds the reference: opens the object of the id for read as a DynamicGeometryLeaf
// (erased objects excluded); when that gives nothing, the leaf is the fallback's, or
// null without one. The fallback is given up before the call returns.
void MvAcOpenDynamicGeometryLeaf(MvAcLeafReference& reference, AcDbObjectId id,
                                 std::shared_ptr<DynamicGeometryLeaf> fallback);
