#include "catalogue/MvGrillDimension.h"

#include "catalogue/MvCatalogueReader.h"
#include "filing/MvFiler.h"

// The file order is not the declaration order: the sizes of the grille come last.
MvDef::ErrorStatus MvGrillDimension::InFields(MvFiler* filer) {
  MvCatalogueReader reader(filer);
  reader.Double(length1) && reader.Double(length2) && reader.Double(extra) &&
      reader.Text(name) && reader.Bool(flag) && reader.Double(height) && reader.Double(width);
  return reader.Status();
}

void MvGrillDimension::OutFields(MvFiler* filer) const {
  filer->WriteItem(length1);
  filer->WriteItem(length2);
  filer->WriteItem(extra);
  filer->WriteItem(name);
  filer->WriteItem(flag);
  filer->WriteItem(height);
  filer->WriteItem(width);
}
