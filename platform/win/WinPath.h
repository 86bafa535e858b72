// The boundary between the module's paths and the host operating system's.
//
// Inside the module a path is narrow text in the ANSI code page (Windows-1252) and may use
// '\' as separator, as the module builds and stores its paths. The host file system takes
// UTF-8 names with '/' and is case-sensitive. `HostPath` is the one function that turns a
// module path into a host path; every file function of the stand-ins (and every module
// function that opens a file) passes its path through it. `AnsiFromHost` goes the other way
// for names the host hands back (found files, module file names, temporary names); it keeps
// '/' as it is.
//
// Drive letters ("D:") are not interpreted: the host has none, so such a path stays a
// relative path with a first component "D:".
#pragma once

#include <string>
#include <string_view>

namespace win {

// Maps '\' to '/' and the text from Windows-1252 to UTF-8. When nothing exists at the
// result, the path is looked up as Windows would find it: component by component, a
// component missing under its exact name is replaced by the entry of its folder that
// equals it without regard to case (the first in name order when several do). From the
// first component that matches nothing, the rest is kept as given, so a path for a new
// file in an existing folder still lands in that folder.
std::string HostPath(std::string_view modulePath);

// A host name or path (UTF-8) as narrow text in the ANSI code page; characters that
// Windows-1252 lacks become '?'.
std::string AnsiFromHost(std::string_view hostText);

// A module path as this host shows it to its user: '/' between the parts, as the user
// types them, and the text from Windows-1252.
std::wstring ShownPath(std::string_view modulePath);

// The case-folded wide form of a host (UTF-8) name, for comparing names as Windows does.
std::wstring FoldedHostName(std::string_view hostName);

}  // namespace win
