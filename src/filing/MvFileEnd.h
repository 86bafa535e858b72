// The end of a file whose last item is known: the readers of the catalogue, the project
// file and the designation registry ask here whether anything follows it. Bytes there
// can only come from damage or from a newer writer; the reader decides what to do about
// them, and this says so in one line on the command line.
#pragma once

#include <string>

class MvFileFiler;

// True when the read filer has taken every byte of the file. Otherwise prints one line
// naming the file (what, such as "catalogue", and its path) and what the reader does
// (outcome, such as "they were not read"), and answers false.
bool MvEndsAfterLastItem(const MvFileFiler& filer, const char* what, const std::string& path, const char* outcome);
