// File names as typed on the host's command line.
#pragma once

#include <string>

// The name as the file system gets it; false, with a message, for a name that it would
// not get as typed: none (the command's usage), bytes that are no UTF-8 (two such names
// could map to one file) or a NUL (the name would end there). OPEN checks its own name,
// for --drawing too.
bool CommandFileName(const std::string& name, const char* command, std::wstring& path);
