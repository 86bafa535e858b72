// The registry functions the module calls, over the file-backed store of RegistryStore.h.
//
// Roots: HKEY_CURRENT_USER, HKEY_CLASSES_ROOT and HKEY_LOCAL_MACHINE. HKEY_LOCAL_MACHINE
// has two views: the 64-bit view (the default of this 64-bit process, or KEY_WOW64_64KEY)
// and the 32-bit view (KEY_WOW64_32KEY); a key opened in one view keeps it for the keys
// opened below it. The other roots have one view. Key and value names are narrow text in
// the ANSI code page and compare without regard to case; a null or empty value name is
// the key's default value. Values keep their type and exactly the bytes given, so a REG_SZ
// value keeps its stored byte length (terminator included when the writer counted it).
//
// A handle from RegOpenKeyExA/RegCreateKeyExA belongs to the caller, who releases it with
// RegCloseKey. Every function returns ERROR_SUCCESS or a system error code.
#pragma once

#include "win/WinError.h"
#include "win/WinTypes.h"

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;

inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(ULONG_PTR{0x80000000});
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(ULONG_PTR{0x80000001});
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(ULONG_PTR{0x80000002});

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_CREATE_LINK = 0x0020;
constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Opens an existing key. ERROR_FILE_NOT_FOUND when it does not exist, ERROR_BAD_PATHNAME
// for a sub-key path with an empty component.
LSTATUS RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult);

// Opens the key, creating it and every missing key above it. A key created here gets
// lpClass (may be null) as its class text. Only non-volatile keys exist: any other option
// is ERROR_INVALID_PARAMETER. ERROR_ACCESS_DENIED when the store cannot be written.
LSTATUS RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass, DWORD dwOptions,
                        REGSAM samDesired, const LPSECURITY_ATTRIBUTES lpSecurityAttributes, PHKEY phkResult,
                        LPDWORD lpdwDisposition);

// Reads a value. With lpData null, *lpcbData receives the size. When *lpcbData is smaller
// than the value, the result is ERROR_MORE_DATA, *lpcbData receives the size and nothing
// is written into lpData. The data come back exactly as stored: no terminator is added.
LSTATUS RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                         LPDWORD lpcbData);

// Writes cbData bytes as the value's data with the given type; the store is written
// before the call returns, so another process reads the value next.
LSTATUS RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                       DWORD cbData);

// Deletes a key that has no sub-keys (ERROR_ACCESS_DENIED when it has some).
LSTATUS RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey);
LSTATUS RegDeleteKeyExA(HKEY hKey, LPCSTR lpSubKey, REGSAM samDesired, DWORD Reserved);
LSTATUS RegDeleteValueA(HKEY hKey, LPCSTR lpValueName);

// Releases a handle; closing a root does nothing. ERROR_INVALID_HANDLE for anything else.
LSTATUS RegCloseKey(HKEY hKey);
