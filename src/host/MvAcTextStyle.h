// The text style the module's entities draw their texts with.
#pragma once

#include "arx/AcGiTextStyle.h"

class AcGiCommonDraw;

// The drawing's text style "Standard", loaded for drawing: the drawing of the context,
// else the working drawing; the stand-in's default style when neither has one.
AcGiTextStyle MvAcStandardTextStyle(AcGiCommonDraw* draw);
