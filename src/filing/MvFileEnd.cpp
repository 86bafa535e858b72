/*
 * Turns the read filer's end-of-file test into an answer for the caller and, when bytes remain, a
 * command-line message.
 */
#include "filing/MvFileEnd.h"

#include "arx/AcUt.h"
#include "filing/MvFileFiler.h"
#include "util/MvUtil.h"
#include "win/WinPath.h"

// Ask before closing the filer: once nothing is open for reading, AtEnd answers false and the
// message would be printed even for a file read completely.
bool MvEndsAfterLastItem(const MvFileFiler& filer, const char* what, const std::string& path, const char* outcome) {
  if (filer.AtEnd()) return true;
  acutPrintf(L"\nThe %ls file %ls holds bytes after its last item (damaged, or written by a newer version): %ls.\n",
             ToWideString(what).c_str(), win::ShownPath(path).c_str(), ToWideString(outcome).c_str());
  return false;
}
