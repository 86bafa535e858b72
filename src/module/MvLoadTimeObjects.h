// What the module's load-time objects tell about the load that made them.
#pragma once

// True once the load has installed the seams through which the lower folders of src/ reach
// the higher ones (see MvLoadTimeObjects.cpp). A program that calls it carries the module's
// load-time objects, whatever else it links.
bool MvSeamsInstalled();
