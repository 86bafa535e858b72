#include "dataproduct/MvFlatRep.h"

MV_DEFINE_CLASS(MvFlatRep, "MvFlatRep", "MvXMLstorable")
