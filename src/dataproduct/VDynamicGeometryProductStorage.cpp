// How a dynamic-geometry product receives its definition and stores it in the drawing.
#include <algorithm>

#include "arx/AcDbHostApplicationServices.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "dyngeom/DynamicGeometryDictionary.h"
#include "dyngeom/MvAcDynamicGeometryTree.h"
#include "dyngeom/MvAcLeafReference.h"
#include "util/MvUtil.h"

// The shape and instance are copied, so the caller may change its own afterwards. Clones that
// share an earlier pending definition keep that one, since only this product's pointer is
// replaced. The joints are not remade here.
void VDynamicGeometryProduct::SetTempProductData(DynamicGeometry::ProductInstance& instance,
                                                 const MvGeomDataShape& shape, std::vector<std::string> titles,
                                                 std::vector<std::string> keys) {
  dictionaryTitles = std::move(titles);
  dictionaryKeys = std::move(keys);
  pendingDefinition = std::make_shared<DynamicGeometryLeaf>(std::make_unique<MvGeomDataShape>(shape), instance);
}

bool VDynamicGeometryProduct::BuildProductDataFromTemp(const char* useBreakJig, const char* useCenterJig) {
  if (!pendingDefinition) return false;
  MvGeomDataShape* shape = MvGeomDataShape::Cast(pendingDefinition->GetShape());
  if (shape == nullptr) return false;
  // Written into the pending shape itself, so clones sharing it see the texts, and they stay there
  // even if a later step returns false.
  if (useBreakJig != nullptr) shape->useBreakJigText = useBreakJig;
  if (useCenterJig != nullptr) shape->useCenterJigText = useCenterJig;
  const std::size_t levels = std::min(dictionaryKeys.size(), dictionaryTitles.size());
  if (levels == 0) return false;
  DynamicGeometryDictionary* current = MvAcGetDynamicGeometryRoot(acdbHostApplicationServices()->workingDatabase());
  if (current == nullptr) return false;
  for (std::size_t i = 0; i < levels; ++i) {
    // A level that cannot be opened or added is skipped: the leaf lands one level higher.
    DynamicGeometryDictionary* level = MvAcGetOrAddDynamicGeometryDictionary(current, ToWideString(dictionaryKeys[i]));
    if (level == nullptr) continue;
    if (level->GetTitle().empty()) level->SetTitle(ToWideString(dictionaryTitles[i]));
    // The parent is closed only once its child is open, so exactly one dictionary is open at any
    // time and current is the one to close at the end.
    current->close();
    current = level;
  }
  const DynamicGeometry::ProductInstance& instance = pendingDefinition->GetInstance();
  DynamicGeometryLeaf* leaf = MvAcGetOrAddDynamicGeometryLeaf(current, ToWideString(instance.InstanceID));
  current->close();
  if (leaf == nullptr) return false;
  // The leaf gets its own copy of the shape because clones may still use the pending one.
  leaf->SetDefinition(std::make_unique<MvGeomDataShape>(*shape), instance);
  // The id has to be taken before close, after which the pointer must not be used.
  definitionId = leaf->objectId();
  leaf->close();
  dictionaryKeys.clear();
  dictionaryTitles.clear();
  // Drops only this product's share, and comes last because shape and instance point into it.
  pendingDefinition.reset();
  return true;
}

bool VDynamicGeometryProduct::GetProductDefinition(DynamicGeometry::ProductInstance& out) const {
  MvAcLeafReference reference;
  if (!OpenDefinition(reference)) return false;
  out = reference.leaf->GetInstance();
  return true;
}

// The joints come last, so that they are made from the new definition and not from the pending
// one.
void VDynamicGeometryProduct::SetProductDefinitionId(const AcDbObjectId& id) {
  definitionId = id;
  pendingDefinition.reset();
  UpdateJointStructure();
}
