/*
 * Ties the record to its registered name, which also names its XML list element.
 */
#include "dataproduct/MvProductDefinitions.h"

MV_DEFINE_CLASS(MvProductDefinitions, "MvProductDefinitions", "MvXMLstorable")
