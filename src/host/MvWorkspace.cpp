#include "host/MvWorkspace.h"

MvWorkspace::MvWorkspace() { settings.value91 = 50.0; }
