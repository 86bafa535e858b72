// The host's plot settings: "PLOTROTATION n" turns the plotted picture of the active
// layout by n quarter turns (0 to 3), kept in the drawing's "Model" layout (made when the
// drawing has none); PLOT reads it back.
#pragma once

#include <string>

class AcDbDatabase;

// False when the turn cannot be set (the message is on the command line).
bool PlotRotationCommand(AcDbDatabase& drawing, const std::string& argument);
// The quarter turns of the active layout of the drawing; 0 without a layout.
int ActivePlotRotation(AcDbDatabase& drawing);
