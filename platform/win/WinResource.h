// The string tables of modules. A module's resources are not linked into a file here: a
// module (or a test) registers the rows of its string table for its module handle, and
// LoadStringW reads them as Windows reads a module's string resources.
#pragma once

#include "win/WinTypes.h"

// Enters (or replaces) the text of the id in the table of the module.
void RegisterModuleString(HMODULE module, UINT id, LPCWSTR text);
// Forgets the module's whole table (at unload).
void UnregisterModuleStrings(HMODULE module);

// Copies the text of the id into the buffer, at most cchBufferMax - 1 characters and a
// terminating null, and answers the number of characters copied. 0 (buffer emptied when
// it has room) for an unknown module or id, a null buffer or a size below 1.
int LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax);
