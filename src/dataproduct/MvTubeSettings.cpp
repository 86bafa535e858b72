#include "dataproduct/MvTubeSettings.h"

MV_DEFINE_CLASS(MvTubeSettings, "MvTubeSettings", "MvXMLstorable")

namespace {

// Constructed with the module's statics and destroyed when it unloads.
MvTubeSettings theTubeSettings;

}  // namespace

MvTubeSettings& MvTubeSettings::Instance() { return theTubeSettings; }
