/*
 * Files the radiator models as one list element, passing on its result.
 */
#include "products/equipment/radiator_data/MvRadiators.h"

MV_DEFINE_CLASS(MvRadiators, "MvRadiators", "MvXMLstorable")

bool MvRadiators::Serialize(MvXMLfiler* filer) { return ExchangeListElement(filer, radiators, "Radiators", nullptr); }
