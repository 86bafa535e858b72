#include "dataproduct/MvProductDefInstance.h"

MV_DEFINE_CLASS(MvProductDefInstance, "MvProductDefInstance", "MvXMLstorable")
