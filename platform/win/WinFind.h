// File search by pattern, as FindFirstFileA/FindNextFileA do it.
//
// The search text is a folder and a pattern in its last component ("C:\Db\*.qpd", '\' or
// '/' between the names); the folder goes through win::HostPath. The pattern matches names
// without regard to case, '*' standing for any run of characters and '?' for exactly one;
// "*.*" matches every name, as on Windows. As on Windows, "." and ".." are entries of every
// folder and match "*". Entries come in the order of their case-folded names (NTFS order);
// names are given in the ANSI code page, '?' for characters it lacks. The search takes its
// entries when it starts. The search handle belongs to the caller (FindClose).
#pragma once

#include <string_view>

#include "win/WinFile.h"
#include "win/WinTypes.h"

struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes = 0;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh = 0;
  DWORD nFileSizeLow = 0;
  DWORD dwReserved0 = 0;
  DWORD dwReserved1 = 0;
  CHAR cFileName[MAX_PATH] = {};
  CHAR cAlternateFileName[14] = {};
};
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;

// The first entry, or INVALID_HANDLE_VALUE with ERROR_FILE_NOT_FOUND (nothing matches) or
// ERROR_PATH_NOT_FOUND (no such folder).
HANDLE FindFirstFileA(LPCSTR lpFileName, LPWIN32_FIND_DATAA lpFindFileData);
// The next entry; FALSE with ERROR_NO_MORE_FILES after the last one.
BOOL FindNextFileA(HANDLE hFindFile, LPWIN32_FIND_DATAA lpFindFileData);
BOOL FindClose(HANDLE hFindFile);

namespace win {
// Whether a name matches a pattern as the search above matches it.
bool MatchesFilePattern(std::wstring_view foldedPattern, std::wstring_view foldedName);
}  // namespace win
