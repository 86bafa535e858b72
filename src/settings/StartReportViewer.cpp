#include "settings/StartReportViewer.h"

#include <cstring>

#include "arx/AcUt.h"
#include "settings/MvInstallation.h"
#include "util/MvUtil.h"
#include "win/WinError.h"
#include "win/WinProcess.h"
#include "win/WinRegistry.h"

namespace {

constexpr char kViewerFile[] = "QZReportViewer.exe";
constexpr char kMarkerValueName[] = "ReportViewerMarker";
// The viewer expects this text where a program's own name usually stands.
constexpr char kDefaultMarker[] = "AERODUXENABLER";
constexpr DWORD kMarkerCapacity = 256;

// The marker of the installation key, or the built-in one when the value is missing,
// empty or not a text.
std::string Marker() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, MvInstallation::RegLoc().c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &key) !=
      ERROR_SUCCESS) {
    return kDefaultMarker;
  }
  char value[kMarkerCapacity] = {};
  DWORD type = REG_NONE;
  DWORD size = kMarkerCapacity - 1;
  const LONG status = RegQueryValueExA(key, kMarkerValueName, nullptr, &type, reinterpret_cast<LPBYTE>(value), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return kDefaultMarker;
  const std::string marker(value, strnlen(value, size));
  return marker.empty() ? std::string(kDefaultMarker) : marker;
}

std::string ArgumentOf(const MvReportEntry& entry) {
  return "\"" + entry.first + "#" + entry.second + "#" + entry.third + "\"";
}

// A report file's entry: its name after the last backslash (forward slashes do not
// count), its path and an empty text.
MvReportEntry FileEntry(const std::string& path) {
  const auto separator = path.rfind('\\');
  return {separator == std::string::npos ? path : path.substr(separator + 1), path, std::string()};
}

void Start(const std::vector<MvReportEntry>& entries) {
  const std::string program = MvInstallation::BinDir() + "\\" + kViewerFile;
  std::vector<std::string> arguments;
  arguments.reserve(entries.size() + 1);
  arguments.push_back(Marker());
  for (const MvReportEntry& entry : entries) arguments.push_back(ArgumentOf(entry));
  std::vector<const char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  if (_spawnv(_P_NOWAIT, program.c_str(), argv.data()) == -1) {
    acutPrintf(L"\nCould not start the report viewer %ls.", ToWideString(program).c_str());
  }
}

}  // namespace

void StartReportViewer(const std::vector<MvReportEntry>& entries) { Start(entries); }

void StartReportViewer(const char* firstPath, const char* secondPath) {
  std::vector<MvReportEntry> entries;
  for (const char* path : {firstPath, secondPath}) {
    if (path != nullptr && *path != '\0') entries.push_back(FileEntry(path));
  }
  if (entries.empty()) return;
  Start(entries);
}

void StartReportViewer(const std::string& first, const std::string& second, const std::string& third) {
  Start({MvReportEntry{first, second, third}});
}
