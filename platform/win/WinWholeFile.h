// The one reader of a whole file into memory: every stand-in and module part that wants
// all the bytes of a file at once (drawing files, DXF, XML documents, the registry's hive
// files, tools) reads them through it.
//
// The file is opened once, sized once and read with as few reads as its size allows; a
// file that grows while it is read is still read to its end. The path is a host path
// (win::HostPath has already been applied).
#pragma once

#include <string>

namespace win {

enum class WholeFileStatus {
  kRead,        // every byte is in the text
  kNotFound,    // nothing there
  kNotAFile,    // something other than a regular file (a folder, a FIFO, a device), not opened
  kCannotOpen,  // a regular file that cannot be opened (no permission, say)
  kCannotRead,  // reading failed part-way; the text holds nothing
};

// Replaces bytes with the whole content of the file; bytes is empty unless kRead. For
// kNotAFile, notAFile (when given) gets what the path is (win::NotAFile).
WholeFileStatus ReadWholeFile(const std::string& hostPath, std::string& bytes, const char** notAFile = nullptr);

}  // namespace win
