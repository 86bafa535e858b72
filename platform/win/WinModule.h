// Module handles and module file names.
//
// A module handle here is one of: null (the program itself), the handle dlopen gave for a
// library (what the stand-in host passes to a module's entry routines), or any address
// inside a loaded library, such as the base address GetModuleHandleExA returns.
//
// GetModuleFileNameA/W give the absolute path of the module's file, found with dladdr
// (or the dynamic linker's map for a dlopen handle), EXCEPT when the environment variable
// CADHOST_INSTALL is set: then the name given for a module named by a handle is
// CADHOST_INSTALL + "/" + the module file's own name. cadhost sets CADHOST_INSTALL to its
// --install folder, so the module finds its installation folder beside its own name, as
// it would on Windows where the module lies in the installation folder. This holds for a
// program that has the module's code linked in (the tests) as well; only the null handle,
// the process's own program, always gives the program's real path.
#pragma once

#include "win/WinTypes.h"

constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_PIN = 0x1;
constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 0x2;
constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 0x4;
constexpr LONG ERROR_MOD_NOT_FOUND = 126;

// Only GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS is supported: lpModuleName is then an address
// inside the wanted module, and *phModule receives the module's base address. Never
// changes a reference count (no FreeLibrary is needed). FALSE with ERROR_MOD_NOT_FOUND
// when the address lies in no module, ERROR_INVALID_PARAMETER without the flag.
BOOL GetModuleHandleExA(DWORD dwFlags, LPCSTR lpModuleName, HMODULE* phModule);

// Writes the module's file name and a terminator. Returns its length without the
// terminator; when nSize is too small, writes nSize - 1 characters and a terminator,
// returns nSize and sets ERROR_INSUFFICIENT_BUFFER. 0 with ERROR_MOD_NOT_FOUND for an
// unknown module. The narrow form is in the ANSI code page.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);
DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize);
