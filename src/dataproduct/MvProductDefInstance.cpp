/*
 * Exchanges an instance's descriptive texts, its variable names and values, and its flatRep
 * element with XML, after the base part has succeeded.
 */
#include "dataproduct/MvProductDefInstance.h"

MV_DEFINE_CLASS(MvProductDefInstance, "MvProductDefInstance", "MvXMLstorable")

bool MvProductDefInstance::Serialize(MvXMLfiler* filer) {
  if (!MvXMLstorable::Serialize(filer)) return false;
  // The first entry spells out std::pair because the list's element type is deduced from it; the
  // braced entries after it rely on that.
  for (auto [text, name] : {std::pair{&ManufacturerName, "ManufacturerName"}, {&ProductName, "ProductName"},
                            {&DimensionName, "DimensionName"}, {&ProductType, "ProductType"},
                            {&ProductGroup, "ProductGroup"}, {&ProdDefName, "ProdDefName"}, {&AltDimTxt, "AltDimTxt"}})
    filer->Exchange(*text, name);
  filer->ExchangeVector(VarNames, "VarNames");
  filer->ExchangeVector(VarValues, "VarValues");
  // The symbol choice's own result (a missing horizontal name) does not fail the instance.
  SerializeElement(filer, &flatRep, "MvFlatRep");
  return true;
}
