/*
 * Files the coupling kits as one list element, passing on the list's result.
 */
#include "products/equipment/radiator_data/MvRadiatorCouplings.h"

MV_DEFINE_CLASS(MvRadiatorCouplings, "MvRadiatorCouplings", "MvXMLstorable")

bool MvRadiatorCouplings::Serialize(MvXMLfiler* filer) {
  return ExchangeListElement(filer, couplings, "Couplings", nullptr);
}
