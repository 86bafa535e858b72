// The editor's system variables, current UCS and point translation, over the header
// variables and the current view of the host's working database. Names compare without
// regard to case.
//
//   ANGBASE, ELEVATION, TEXTSIZE    RTREAL (an RTSHORT is taken as a real when set);
//                                   TEXTSIZE positive
//   ORTHOMODE, UCSFOLLOW            RTSHORT, 0 or 1
//   PICKSTYLE                       RTSHORT, 0 to 3
//   PICKBOX                         RTSHORT, 0 to 50 pixels
//   CVPORT                          RTSHORT: in model space 2, its one viewport; in a paper
//                                   layout the layout's active viewport, 1 (the paper
//                                   space view) until set to another number from 1 (the
//                                   stand-in keeps no viewport entities to check it by)
//   CLAYER                          RTSTR, the current layer (an existing layer's name)
//   UCSORG, UCSXDIR, UCSYDIR        RT3DPOINT, read-only (set through acedSetCurrentUCS)
//   VIEWDIR, TARGET, VIEWCTR        RT3DPOINT in UCS coordinates, read-only (the view's)
//   VIEWSIZE                        RTREAL, read-only (the view's height in drawing units)
//   SCREENSIZE                      RTPOINT, read-only (the fixed screen in pixels)
//
// The view's variables are set through the view (AcDbDatabase::currentView): cadhost's
// VPOINT, ZOOM and UCS commands, and a new UCS while UCSFOLLOW is 1.
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "arx/Acad.h"
#include "arx/AcEdInput.h"
#include "arx/AcResBuf.h"

// RTNORM with the value in result; RTERROR for an unknown name or without a working
// database. An RTSTR value is a new string that the caller frees with acutDelString.
int acedGetVar(const wchar_t* name, resbuf* result);
// RTNORM when the value was taken; RTERROR for an unknown or read-only name, a value of
// the wrong type or out of range, or without a working database (nothing changes then).
int acedSetVar(const wchar_t* name, const resbuf* value);

namespace aced_detail {
// What a variable that can be set takes, for a refusal to name ("a whole number from 0
// to 50"); null for a read-only or unknown name.
const wchar_t* SysVarTakes(const wchar_t* name);
}  // namespace aced_detail

// The current UCS of the working database as a coordinate system (origin, x, y, x × y).
Acad::ErrorStatus acedGetCurrentUCS(AcGeMatrix3d& mat);
// Makes the coordinate system of mat the current UCS: eInvalidInput when its axes are
// not perpendicular unit vectors with z = x × y, eNoDatabase without a working database.
// With UCSFOLLOW 1 the view turns to the plan view of the new UCS (looking down its z).
Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& mat);

// Translates a point (or, with displacement non-zero, a direction) between coordinate
// systems, each given as an RTSHORT code: 0 world, 1 the current UCS, 2 display
// coordinates of the current view. RTNORM with the result; RTERROR, result untouched,
// for another code or type, or without a working database.
int acedTrans(const ads_point point, const resbuf* from, const resbuf* to, int displacement, ads_point result);
