/*
 * Refuses names that could lead out of their folder and turns a module path into the host's wide
 * form.
 */
#include "filing/MvAcDrawingPath.h"

#include "arx/AcUtText.h"
#include "win/WinPath.h"

bool MvAcIsSafeBlockName(const std::string& name) {
  return name != "." && name != ".." && name.find_first_of("\\/:") == std::string::npos;
}

std::wstring MvAcDrawingPath(const std::string& path) { return acut_detail::Utf8ToWide(win::HostPath(path)); }
