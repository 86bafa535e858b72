// Files for reading and their read-only mapping into memory.
//
// CreateFileA opens an existing file for reading (GENERIC_READ with OPEN_EXISTING); that is
// all the module asks of it, and every other access or disposition is refused with
// ERROR_INVALID_PARAMETER. The path goes through win::HostPath. A mapping keeps the file
// open on its own, and a view stays valid until UnmapViewOfFile, whichever handles are
// closed before. Handles belong to the caller (CloseHandle).
#pragma once

#include "win/WinHandle.h"
#include "win/WinTypes.h"

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD FILE_SHARE_DELETE = 0x4;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

constexpr DWORD PAGE_READONLY = 0x02;
constexpr DWORD FILE_MAP_READ = 0x0004;
constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;
// Views start at multiples of this.
constexpr DWORD kAllocationGranularity = 65536;

// INVALID_HANDLE_VALUE on failure (ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND,
// ERROR_ACCESS_DENIED, ERROR_INVALID_PARAMETER).
HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE hTemplateFile);

// The low 32 bits of the size; the high ones into *lpFileSizeHigh when given.
// INVALID_FILE_SIZE with the last error set on failure.
DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh);

// A read-only mapping (PAGE_READONLY) of the whole file (maximum size 0) or of its first
// bytes. Null on failure; an empty file gives ERROR_FILE_INVALID, as on Windows. Named
// mappings are not shared between processes: lpName must be null.
HANDLE CreateFileMappingA(HANDLE hFile, LPSECURITY_ATTRIBUTES lpFileMappingAttributes, DWORD flProtect,
                          DWORD dwMaximumSizeHigh, DWORD dwMaximumSizeLow, LPCSTR lpName);

// Maps dwNumberOfBytesToMap bytes (0: to the end of the mapping) from the offset, which
// must be a multiple of kAllocationGranularity. Null on failure.
LPVOID MapViewOfFile(HANDLE hFileMappingObject, DWORD dwDesiredAccess, DWORD dwFileOffsetHigh,
                     DWORD dwFileOffsetLow, SIZE_T dwNumberOfBytesToMap);

// Releases a view by its start address.
BOOL UnmapViewOfFile(LPCVOID lpBaseAddress);
