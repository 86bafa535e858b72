// The host commands over the current view and the UCS of the working drawing:
//   VPOINT x,y,z             look from the world direction toward the target
//   ZOOM Extents             fit what the drawing draws on the screen
//   ZOOM Center x,y height   centre the view on a UCS point, height in drawing units
//   UCS World                the world coordinate system becomes the UCS
//   UCS Origin x,y,z         moves the UCS origin to a point given in the current UCS
// Options may be shortened to their first letter and typed in any case. Each answers
// false when it could not do what was typed (the usage is on the command line).
#pragma once

#include <string>

class AcDbDatabase;

bool VpointCommand(AcDbDatabase& drawing, const std::string& argument);
bool ZoomCommand(AcDbDatabase& drawing, const std::string& argument);
bool UcsCommand(const std::string& argument);
