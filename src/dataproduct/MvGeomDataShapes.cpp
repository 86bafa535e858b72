/*
 * Loads "Shape" elements into holders without reading their geometry, and finds a holder by its
 * ID.
 */
#include "dataproduct/MvGeomDataShapes.h"

#include "filing/MvXMLfilerX.h"
#include "filing/MvXMLfilerXMarkState.h"

MV_DEFINE_CLASS(MvGeomDataShapes, "MvGeomDataShapes", "MvObject")

bool MvGeomDataShapes::Serialize(MvXMLfilerX* filer) {
  if (filer->GetMode() != MvXMLfilerX::kLoad) return true;
  for (;;) {
    // The mark lives for one turn of the loop, so the next turn looks for the next element.
    MvXMLfilerXMarkState shape(filer, "Shape");
    if (!shape.entered) return true;
    holders.emplace_back();
    holders.back().Serialize(filer);
  }
}

// The pointer goes into the vector, so a later Serialize that appends holders can invalidate it.
const MvGeomDataShapeHolder* MvGeomDataShapes::FindShape(const std::string& id) const {
  for (const MvGeomDataShapeHolder& holder : holders) {
    if (holder.ID == id) return &holder;
  }
  return nullptr;
}
