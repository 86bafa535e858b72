// The editor's system variables and current UCS, over the header variables of the host's
// working database. Names compare without regard to case.
//
//   ANGBASE, ELEVATION             RTREAL (an RTSHORT is taken as a real when set)
//   ORTHOMODE, UCSFOLLOW            RTSHORT, 0 or 1
//   PICKSTYLE                       RTSHORT, 0 to 3
//   UCSORG, UCSXDIR, UCSYDIR        RT3DPOINT, read-only (set through acedSetCurrentUCS)
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "arx/Acad.h"
#include "arx/AcEdInput.h"
#include "arx/AcResBuf.h"

// RTNORM with the value in result; RTERROR for an unknown name or without a working
// database. Text values are not used, so result never owns anything.
int acedGetVar(const wchar_t* name, resbuf* result);
// RTNORM when the value was taken; RTERROR for an unknown or read-only name, a value of
// the wrong type or out of range, or without a working database (nothing changes then).
int acedSetVar(const wchar_t* name, const resbuf* value);

// The current UCS of the working database as a coordinate system (origin, x, y, x × y).
Acad::ErrorStatus acedGetCurrentUCS(AcGeMatrix3d& mat);
// Makes the coordinate system of mat the current UCS: eInvalidInput when its axes are
// not perpendicular unit vectors with z = x × y, eNoDatabase without a working database.
Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& mat);
