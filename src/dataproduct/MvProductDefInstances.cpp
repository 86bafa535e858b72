/*
 * Ties the record to its registered name, which also names its XML list element.
 */
#include "dataproduct/MvProductDefInstances.h"

MV_DEFINE_CLASS(MvProductDefInstances, "MvProductDefInstances", "MvXMLstorable")
