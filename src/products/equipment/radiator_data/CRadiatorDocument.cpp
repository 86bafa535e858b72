/*
 * Fills in the document's namespace hook, which leaves the root unchanged.
 */
#include "products/equipment/radiator_data/CRadiatorDocument.h"

void CRadiatorDocument::DeclareNamespaces(CNode& /*root*/) {}
