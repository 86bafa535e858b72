#include "dataproduct/MvProductDefinition.h"

MV_DEFINE_CLASS(MvProductDefinition, "MvProductDefinition", "MvXMLstorable")
