/*
 * Turns module paths into host paths and host names back into module text. HostPath first tries
 * the converted path as it stands; only when nothing is there does it walk the components, with
 * FindNoCase reading a folder for each one missing under its exact name. No results are kept, so
 * each call sees the folders as they are at that moment.
 */
#include "win/WinPath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "win/WinCodePage.h"

namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  // lstat does not follow a final link, so a dangling symbolic link counts as existing.
  return lstat(path.c_str(), &info) == 0;
}

std::string Join(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  if (folder.back() == '/') return folder + std::string(name);
  return folder + "/" + std::string(name);
}

// The entry of folder whose name equals name without regard to case; the first in name
// order when several do.
std::optional<std::string> FindNoCase(const std::string& folder, std::string_view name) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return std::nullopt;
  const std::wstring wanted = win::FoldedHostName(name);
  std::vector<std::string> matches;
  while (const dirent* entry = readdir(dir)) {
    if (win::FoldedHostName(entry->d_name) == wanted) matches.emplace_back(entry->d_name);
  }
  closedir(dir);
  if (matches.empty()) return std::nullopt;
  // readdir promises no order, so the smallest name is taken to keep the choice stable: of "Data"
  // and "DATA" it is "DATA".
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

namespace win {

std::string HostPath(std::string_view modulePath) {
  std::wstring wide = AnsiToWide(modulePath);
  std::replace(wide.begin(), wide.end(), L'\\', L'/');
  const std::string exact = WideToUtf8(wide);
  if (exact.empty() || Exists(exact)) return exact;

  // If only /srv/db exists, "\srv\DB\New.qpd" keeps "srv", turns "DB" into "db" and keeps
  // "New.qpd", giving "/srv/db/New.qpd".
  std::string resolved = exact.front() == '/' ? "/" : "";
  std::string_view rest(exact);
  bool found = true;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty()) continue;
    // Below a missing component there is nothing to look up, so the remaining parts are only
    // joined on.
    if (!found) {
      resolved = Join(resolved, part);
      continue;
    }
    std::string candidate = Join(resolved, part);
    if (part == "." || part == ".." || Exists(candidate)) {
      resolved = std::move(candidate);
    } else if (auto match = FindNoCase(resolved, part)) {
      resolved = Join(resolved, *match);
    } else {
      resolved = std::move(candidate);
      found = false;
    }
  }
  // The loop skips empty parts and so loses a trailing slash, which is put back here.
  if (exact.back() == '/' && resolved.back() != '/') resolved.push_back('/');
  return resolved;
}

std::string AnsiFromHost(std::string_view hostText) { return WideToAnsi(Utf8ToWide(hostText)); }

std::wstring ShownPath(std::string_view modulePath) {
  std::wstring shown = AnsiToWide(modulePath);
  std::replace(shown.begin(), shown.end(), L'\\', L'/');
  return shown;
}

std::wstring FoldedHostName(std::string_view hostName) {
  std::wstring wide = Utf8ToWide(hostName);
  for (wchar_t& ch : wide) ch = FoldCase(ch);
  return wide;
}

}  // namespace win
