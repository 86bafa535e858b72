/*
 * Fills in the file list's namespace hook, which leaves the root unchanged.
 */
#include "products/equipment/radiator_data/CRadiatorFileListDocument.h"

void CRadiatorFileListDocument::DeclareNamespaces(CNode& /*root*/) {}
