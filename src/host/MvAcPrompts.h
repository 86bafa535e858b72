// Small prompts on the host's command line (narrow prompt texts). Each waits for the
// user's answer; main thread only.
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"

// An angle from the base point (radians, from ANGBASE); 0 when the user gives none.
double MvAcGetAngle(const AcGePoint3d& base, const char* prompt);
// An orientation (radians, from the UCS X axis) from the origin as base point; 0 when the
// user gives none.
double MvAcGetOrient(const char* prompt);
// A point (UCS, as typed); the origin when the user gives none.
AcGePoint3d MvAcGetPoint(const char* prompt);
AcGePoint3d MvAcGetPoint(const AcGePoint3d& base, const char* prompt);
// A number; the prompt shows "<" the default truncated to an integer ">" when one is
// given. Any answer but a number gives the default (0 without one).
double MvAcGetRealWithDefault(const char* prompt, const double* defaultValue);
// A text of up to 256 characters ended by Enter or a space; the prompt shows " <" the
// default ">" when it is not empty. A normal answer goes into answer (an empty one
// becomes the default when there is one) and gives true; any other answer gives false.
bool MvAcGetStringWithDefault(const char* prompt, const std::string& defaultText, std::string& answer);
