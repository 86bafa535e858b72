// The runtime library's text and path helpers the module calls: case-insensitive
// comparison and path splitting, with narrow (ANSI) paths that may use '\'. File status is
// left to std::filesystem on win::HostPath: the runtime's `struct _stat` would clash with
// the host's st_mtime macro.
#pragma once

#include <cstddef>

// Compare as strcmp/strncmp after folding 'A'..'Z' to lower case, and nothing else, as the
// runtime does in its default locale.
int _stricmp(const char* a, const char* b);
int _strnicmp(const char* a, const char* b, std::size_t count);

constexpr std::size_t _MAX_PATH = 260;
constexpr std::size_t _MAX_DRIVE = 3;
constexpr std::size_t _MAX_DIR = 256;
constexpr std::size_t _MAX_FNAME = 256;
constexpr std::size_t _MAX_EXT = 256;

// Splits a path into drive ("D:" when the path starts with a letter and ':'), folder (up
// to and including the last '\' or '/'), file name, and extension (from the last '.' of
// the file name on). Each output may be null; given ones must hold _MAX_DRIVE, _MAX_DIR,
// _MAX_FNAME and _MAX_EXT characters, and a longer part is cut to fit.
void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext);
