// Points and directions as typed on the host's command line: "x,y" or "x,y,z", numbers
// in the C locale, each a number a drawing may hold (arx/AcEdTypedNumber.h); and numbers
// and points as the host's messages show them.
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

// The coordinates of the text into point; a missing z is 0. False (point unchanged) for
// anything else than two or three numbers separated by commas.
bool ParsePointText(const std::string& text, AcGePoint3d& point);

// A direction typed as "x,y,z" (all three given); false for anything else and for the
// zero vector.
bool ParseDirectionText(const std::string& text, AcGeVector3d& direction);

// One number as typed: false (value unchanged) for text that is none and for a number
// out of the drawing's range.
bool ParseNumberText(const std::string& text, double& value);

// A length or coordinate in a message: to three decimals, without trailing zeros.
std::wstring ShownNumber(double value);
// "x,y,z", each coordinate as ShownNumber shows it.
std::wstring ShownPoint(const AcGePoint3d& point);
std::wstring ShownVector(const AcGeVector3d& vector);
