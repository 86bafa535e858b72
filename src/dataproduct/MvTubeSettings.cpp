#include "dataproduct/MvTubeSettings.h"

namespace {

// Constructed with the module's statics and destroyed when it unloads.
MvTubeSettings theTubeSettings;

}  // namespace

MvTubeSettings& MvTubeSettings::Instance() { return theTubeSettings; }
