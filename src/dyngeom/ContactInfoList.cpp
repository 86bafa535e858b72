/*
 * Files a catalogue's supplier contacts as a list of repeated elements.
 */
#include "dyngeom/ContactInfoList.h"

#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

bool ContactInfoList::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeVector(Contacts, "ContactInfo");
  return true;
}

}  // namespace DynamicGeometry
