/*
 * Turns the file type in a stat result into a phrase for messages, or null when the file is
 * regular.
 */
#include "win/WinFileKind.h"

namespace win {

const char* NotAFile(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return nullptr;
  if (S_ISDIR(info.st_mode)) return "is a folder, not a file";
  if (S_ISFIFO(info.st_mode)) return "is a FIFO, not a regular file";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "is a device, not a regular file";
  if (S_ISSOCK(info.st_mode)) return "is a socket, not a regular file";
  return "is not a regular file";
}

const char* NotAFileAt(const std::string& hostPath) {
  struct stat info {};
  // Every stat failure gives null, not just a missing path: a folder that may not be searched does
  // too.
  if (::stat(hostPath.c_str(), &info) != 0) return nullptr;
  return NotAFile(info);
}

}  // namespace win
