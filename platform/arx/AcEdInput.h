// The host editor's prompts. Each prompt is printed on the command line and answered by
// the next line of the host's input source (a script, -c text or standard input): an
// empty line is "no input" (RTNONE), the end of input is a cancel (RTCAN), a line that
// does not fit is refused with a message and the prompt is asked again.
#pragma once

#include <cstddef>

#include "arx/AcEdInputSource.h"

// Result codes of editor input.
constexpr int RTNONE = 5000;
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;
constexpr int RTREJ = -5003;
constexpr int RTKWORD = -5005;

// acedInitGet flags.
constexpr int RSG_NONULL = 1;
constexpr int RSG_NOZERO = 2;
constexpr int RSG_NONEG = 4;

using ads_real = double;
using ads_point = ads_real[3];

// Where answers come from; the host sets it before running commands. Not owned; null
// makes every prompt a cancel.
void acedSetInputSource(AcEdInputSource* source);
AcEdInputSource* acedInputSource();

// Sets the flags and keywords (space-separated; a keyword is matched by any unique
// leading part, without regard to case) of the next prompt only.
// The host's alert box: the message is shown on standard output as "[Alert] " and the
// text on a line of its own, and the user's OK is taken at once. RTNORM.
int acedAlert(const wchar_t* message);

int acedInitGet(int flags, const wchar_t* keywordList);
int acedGetInt(const wchar_t* prompt, int* result);
int acedGetReal(const wchar_t* prompt, ads_real* result);
// cronly 0: the answer ends at the first space, as at Enter, and the rest of the line
// becomes the next input; otherwise the whole line.
int acedGetString(int cronly, const wchar_t* prompt, wchar_t* result, size_t bufLen);
// The full keyword of the answer goes into result.
int acedGetKword(const wchar_t* prompt, wchar_t* result, size_t bufLen);
// A point typed as "x,y" or "x,y,z"; basePoint may be null.
int acedGetPoint(const ads_point basePoint, const wchar_t* prompt, ads_point result);
// An angle typed in degrees or shown by a second point (typed "x,y[,z]" in the UCS),
// from basePoint, or from a first point typed before it when basePoint is null (the
// host then asks "Specify second point: "). Typed degrees count counter-clockwise from
// ANGBASE, the direction of points counter-clockwise from the UCS X axis in its XY
// plane; this host has no clockwise angle direction (ANGDIR) and no other angle units.
// acedGetAngle answers the angle from ANGBASE, acedGetOrient the angle from the UCS X
// axis (ANGBASE ignored once the answer is read), both in radians in [0, 2 pi). With
// ANGBASE 90 degrees, a typed 0 gives acedGetAngle 0 and acedGetOrient pi/2.
int acedGetAngle(const ads_point basePoint, const wchar_t* prompt, ads_real* result);
int acedGetOrient(const ads_point basePoint, const wchar_t* prompt, ads_real* result);
// The keyword of the last prompt that ended with RTKWORD.
int acedGetInput(wchar_t* result, size_t bufLen);
