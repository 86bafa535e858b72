// Environment variables and the runtime library's temporary names, in the module's narrow
// (ANSI) text. The process environment holds UTF-8; values are converted on the way.
#pragma once

#include "win/WinTypes.h"

// Copies the value and a terminator into lpBuffer and returns its length. When nSize is
// too small, writes nothing and returns the size needed, terminator included. 0 with
// ERROR_ENVVAR_NOT_FOUND when the variable is not set.
DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize);

// A new file name, unused when made, in folder dir (or, when dir names no existing folder,
// in the folder named by TMP, else the system's temporary folder), starting with prefix
// (may be null). The name is dir + '\' + prefix + a unique part; nothing is created. The
// result is allocated with malloc and belongs to the caller (free); null when no name
// can be made.
char* _tempnam(const char* dir, const char* prefix);
