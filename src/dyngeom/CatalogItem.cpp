/*
 * Files one menu entry of a catalogue as a run of named text elements.
 */
#include "dyngeom/CatalogItem.h"

#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

bool CatalogItem::Serialize(MvXMLfilerX* filer) {
  // This is the filing order; it differs from the order of the members in the class, where Path
  // and Shapes come straight after Company.
  filer->ExchangeValue(Company, "Company");
  filer->ExchangeValue(Command, "Command");
  filer->ExchangeValue(DialogType, "DialogType");
  filer->ExchangeValue(DialogTitle, "DialogTitle");
  filer->ExchangeValue(Path, "Path");
  filer->ExchangeValue(Shapes, "Shapes");
  filer->ExchangeValue(Encrypted, "Encrypted");
  filer->ExchangeValue(Icon, "Icon");
  filer->ExchangeValue(Tooltip, "Tooltip");
  filer->ExchangeValue(LayerClass, "LayerClass");
  filer->ExchangeValue(LayerKey, "LayerKey");
  filer->ExchangeValue(ContactFile, "ContactFile");
  filer->ExchangeValue(UseBreakJig, "UseBreakJig");
  filer->ExchangeValue(UseCenterInsert, "UseCenterInsert");
  return true;
}

}  // namespace DynamicGeometry
