// File names as typed on the host's command line.
#pragma once

#include <string>
#include <vector>

// The name as the file system gets it; false, with a message, for a name that it would
// not get as typed: none (the command's usage), bytes that are no UTF-8 (two such names
// could map to one file) or a NUL (the name would end there). OPEN checks its own name,
// for --drawing too.
bool CommandFileName(const std::string& name, const char* command, std::wstring& path);

// The words of a command's line, split at blanks; a word in double quotes keeps its
// blanks and loses the quotes (a file name with blanks, or "" for an empty one). False
// for a quote that is not closed or a closing quote that does not end its word.
bool SplitCommandWords(const std::string& text, std::vector<std::string>& words);
