// Reading the installation's country code from its country file (Application.txt).
#pragma once

#include <string>

// The first line of the file, without its line end and cut after 254 characters; empty
// when the file does not open, when the line is empty, and when the line could not serve
// as a folder name of its own (it holds '\', '/', ':' or "..").
// When missing is given, it tells whether the file did not open.
std::string ReadCountryFile(const std::string& path, bool* missing = nullptr);
// Whether something other than a folder is at the path: one look at the folder entry,
// without opening the file.
bool CountryFileIsThere(const std::string& path);
