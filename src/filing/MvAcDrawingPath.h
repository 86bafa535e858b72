// The names of drawing files that the module reads from its installation: a check that a
// name taken from stored data stays inside its folder, and the host's form of a path.
#pragma once

#include <string>

// False for a name holding '\', '/' or ':', and for "." or "..": such a name, taken from
// stored data, could reach a file outside the folder it is joined to.
bool MvAcIsSafeBlockName(const std::string& name);
// The host's name of a module path ('\' separators, ANSI text) for readDwgFile.
std::wstring MvAcDrawingPath(const std::string& path);
// The extension of the drawing files the module reads from its installation (symbols,
// blocks): the host's own drawing format.
inline constexpr const char* kMvAcDrawingExtension = ".drw";
