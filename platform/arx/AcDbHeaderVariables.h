// The header variables of a drawing database that the editor's system variables reach
// (ANGBASE, ELEVATION, ORTHOMODE, PICKSTYLE, UCSFOLLOW, the current UCS, PICKBOX and
// TEXTSIZE, LTSCALE). Held by value in AcDbDatabase; the defaults are those of a new drawing.
#pragma once

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcAdesk.h"

struct AcDbHeaderVariables {
  double angbase = 0.0;     // radians
  double elevation = 0.0;   // drawing units
  bool orthomode = false;
  Adesk::Int16 pickstyle = 1;  // groups selectable
  bool ucsfollow = false;
  AcGePoint3d ucsorg = AcGePoint3d::kOrigin;
  AcGeVector3d ucsxdir = AcGeVector3d::kXAxis;
  AcGeVector3d ucsydir = AcGeVector3d::kYAxis;
  Adesk::Int16 pickbox = 3;  // pixels, 0 to 50
  double textsize = 2.5;     // drawing units, positive
  double ltscale = 1.0;      // the global linetype scale, positive
};
