// Values as the XML filers hold them in element texts: the default element name of each
// value type, and the texts of numbers, points and vectors. Numbers use the stream's
// default format (six significant digits, see filing/MvXMLNumberText.h); a point or a
// vector is its three coordinates joined by "," without spaces ("1,2.5,-3").
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

// The default element name of a value of type T; the argument only selects the type.
template <class T>
const char* XMLTypeName(const T* = nullptr);
template <>
inline const char* XMLTypeName<int>(const int*) { return "int"; }
template <>
inline const char* XMLTypeName<double>(const double*) { return "double"; }
template <>
inline const char* XMLTypeName<std::string>(const std::string*) { return "std::string"; }
template <>
inline const char* XMLTypeName<AcGePoint3d>(const AcGePoint3d*) { return "AcGePoint3d"; }
template <>
inline const char* XMLTypeName<AcGeVector3d>(const AcGeVector3d*) { return "AcGeVector3d"; }

// x, y and z joined by ",", after the prefix when one is given.
void PointToText(const AcGePoint3d& point, std::string& text, const char* prefix = nullptr);
void VectorToText(const AcGeVector3d& vector, std::string& text, const char* prefix = nullptr);

// Reads a number, one separator (any character but white space), a number, a separator
// and a number; white space before each part is skipped. Reading stops at the first part
// that is not there: the coordinates read until then are set, the others keep their
// values. Nothing is reported.
void TextToPoint(const std::string& text, AcGePoint3d& point);
void TextToVector(const std::string& text, AcGeVector3d& vector);

// The output becomes the prefix (when given) followed by the value's text.
void ValueToString(const std::string& value, std::string& text, const char* prefix = nullptr);
void ValueToString(double value, std::string& text, const char* prefix = nullptr);
void ValueToString(const AcGePoint3d& value, std::string& text, const char* prefix = nullptr);
void ValueToString(const AcGeVector3d& value, std::string& text, const char* prefix = nullptr);
