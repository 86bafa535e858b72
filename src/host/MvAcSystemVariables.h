// Free helpers over the host's system variables and user coordinate system (UCS).
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

class AcDbDatabase;

// Reads the system variable (narrow name); true only when its value is a real, which
// then goes into value. Otherwise value is left unchanged.
bool MvAcGetSysVarReal(const char* name, double& value);
// Likewise for a 3D point value.
bool MvAcGetSysVarPoint(const char* name, AcGePoint3d& point);
bool MvAcGetSysVarPoint(const char* name, AcGeVector3d& vector);

// The current UCS of the database as a coordinate system: origin, X and Y directions,
// Z = X × Y.
AcGeMatrix3d MvAcGetUcsMatrix(AcDbDatabase* database);
// The current UCS from UCSORG, UCSXDIR and UCSYDIR; false (matrix the identity) at the
// first that cannot be read. A value that is no 3D point is reported on the command
// line and used all the same.
bool MvAcGetUcsMatrixFromSysVars(AcGeMatrix3d& matrix);

// Points and directions of the current UCS, and points of display coordinates, in world
// coordinates (through the host's point translation). A direction comes back of length 1.
AcGePoint3d MvAcUcsToWcsPoint(const AcGePoint3d& point);
AcGeVector3d MvAcUcsToWcsVector(const AcGeVector3d& direction);
AcGePoint3d MvAcDcsToWcsPoint(const AcGePoint3d& point);

// Makes the coordinate system the current UCS without letting the view follow it:
// UCSFOLLOW is switched off around the change and set back afterwards. 0 ok; 2 when
// UCSFOLLOW cannot be read, set or restored; otherwise the host's status of setting the
// UCS (UCSFOLLOW restored all the same).
int SetCurrentUcsNoFollow(const AcGeMatrix3d& ucs);
// The same.
int MvAcSetCurrentUcs(const AcGeMatrix3d& ucs);
