#include "dataproduct/MvTubeSettings.h"

MV_DEFINE_CLASS(MvTubeSettings, "MvTubeSettings", "MvXMLstorable")

// The one instance is made with the module's load-time objects (util/MvLoadTimeObjects.cpp).
