// Free helpers over the host's system variables and user coordinate system (UCS).
#pragma once

#include "acge/AcGeMatrix3d.h"

class AcDbDatabase;

// Reads the system variable (narrow name); true only when its value is a real, which
// then goes into value. Otherwise value is left unchanged.
bool MvAcGetSysVarReal(const char* name, double& value);

// The current UCS of the database as a coordinate system: origin, X and Y directions,
// Z = X × Y.
AcGeMatrix3d MvAcGetUcsMatrix(AcDbDatabase* database);

// Makes the coordinate system the current UCS without letting the view follow it:
// UCSFOLLOW is switched off around the change and set back afterwards. 0 ok; 2 when
// UCSFOLLOW cannot be read, set or restored; otherwise the host's status of setting the
// UCS (UCSFOLLOW restored all the same).
int SetCurrentUcsNoFollow(const AcGeMatrix3d& ucs);
