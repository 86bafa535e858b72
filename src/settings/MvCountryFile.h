// Reading the installation's country code from its country file (Application.txt).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The first line of the file, without its line end and cut after 254 characters; empty
// when the file does not open, when the line is empty, and when the line could not serve
// as a folder name of its own (it holds '\', '/', ':' or "..").
// When missing is given, it tells whether the file did not open.
std::string ReadCountryFile(const std::string& path, bool* missing = nullptr);
// Whether something other than a folder is at the path: one look at the folder entry,
// without opening the file.
bool CountryFileIsThere(const std::string& path);
// A stamp of the folder's entries, which changes when one is added, removed or renamed:
// its modification time, in nanoseconds. None when the folder is not there, or when it
// changed so lately (within the file system's coarse clock) that a change to come could
// leave the stamp as it is.
std::optional<std::int64_t> SettledFolderStamp(const std::string& folder);
