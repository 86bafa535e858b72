// What a path names, as the file readers and writers ask before they touch it: only a
// regular file (also through a symbolic link) is read or replaced. A FIFO would block
// its reader for ever and a device never ends, so they are refused with what they are.
#pragma once

#include <sys/stat.h>

#include <string>

namespace win {

// What the status describes when it is no regular file, said after the path's name
// ("is a FIFO, not a regular file"); null for a regular file.
const char* NotAFile(const struct stat& info);
// The same for what the host path names (links followed, nothing opened); null for a
// regular file or when nothing is there.
const char* NotAFileAt(const std::string& hostPath);

}  // namespace win
