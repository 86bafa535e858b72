#include "settings/MvPipeSeriesTarget.h"

#include <algorithm>
#include <vector>

#include "settings/MvInstallation.h"
#include "win/WinCrt.h"

namespace {

// The components of a path split at '\' and '/', empty ones (doubled separators) left out.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (start <= path.size()) {
    std::string::size_type end = path.find_first_of("\\/", start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.emplace_back(path, start, end - start);
    start = end + 1;
  }
  return parts;
}

// Windows, and the host's path mapping after it, find names without regard to case.
bool SameName(const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) == 0; }

bool HasRelativeStep(const std::vector<std::string>& parts) {
  return std::any_of(parts.begin(), parts.end(),
                     [](const std::string& part) { return part == "." || part == ".."; });
}

// True when the file's folder is folder or lies below it.
bool IsInside(const std::vector<std::string>& file, const std::string& folder) {
  const std::vector<std::string> base = Components(folder);
  if (base.empty() || HasRelativeStep(base) || file.size() <= base.size()) return false;
  return std::equal(base.begin(), base.end(), file.begin(), SameName);
}

}  // namespace

bool IsPipeSeriesTarget(const std::string& path) {
  // The file is opened by the path as a C string, which ends at the first zero.
  if (path.find('\0') != std::string::npos) return false;
  const std::vector<std::string> file = Components(path);
  if (file.empty() || HasRelativeStep(file)) return false;
  const std::string& name = file.back();
  if (!SameName(name, "PipeSeries.xml") && !SameName(name, "PipeSeries_user.xml")) return false;
  // A rooted folder only holds rooted paths, a relative one only relative paths.
  const bool rooted = path.find_first_of("\\/") == 0;
  for (const std::string& folder : {MvInstallation::DatabaseDir(), MvInstallation::UserDir()}) {
    const bool folderRooted = folder.find_first_of("\\/") == 0;
    if (rooted == folderRooted && IsInside(file, folder)) return true;
  }
  return false;
}
