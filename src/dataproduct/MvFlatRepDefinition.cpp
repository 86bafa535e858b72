#include "dataproduct/MvFlatRepDefinition.h"

MV_DEFINE_CLASS(MvFlatRepDefinition, "MvFlatRepDefinition", "MvXMLstorable")
