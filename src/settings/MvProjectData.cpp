/*
 * Derives and stores the paths of a project and copies project files. Most methods only work on
 * text, but SetTempFileName creates a file to reserve its name, and FileToFile reads and writes
 * through a temporary MvProjectSettings. fileName has two roles: SetTempFileName takes it as the
 * wanted folder and then replaces it with the path of the new file.
 */
#include "settings/MvProjectData.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "settings/MvInstallation.h"
#include "settings/MvProjectSettings.h"
#include "win/WinPath.h"

std::string MvProjectData::computerName;

namespace {

constexpr int kTempNameAttempts = 100;

bool IsFolder(const std::string& path) {
  std::error_code error;
  // The error_code form does not throw, so a path that cannot be examined simply counts as no
  // folder.
  return !path.empty() && std::filesystem::is_directory(win::HostPath(path), error);
}

// The folder for a temporary file: the one asked for when it exists, else TMP when that
// names a folder, else the system's temporary folder.
std::string TempFolder(const std::string& wanted) {
  if (IsFolder(wanted)) return wanted;
  const std::string tmp = MvInstallation::TmpDir();
  if (IsFolder(tmp)) return tmp;
  std::error_code error;
  // On failure temp_directory_path gives an empty path here instead of throwing.
  return win::AnsiFromHost(std::filesystem::temp_directory_path(error).string());
}

}  // namespace

MvProjectData::MvProjectData(std::string file) : constructed(true), fileName(std::move(file)) {}

bool MvProjectData::SetFileName(std::string path) {
  fileName = std::move(path);
  return true;
}

bool MvProjectData::SetTempFileName() {
  std::string folder = TempFolder(fileName);
  if (folder.empty()) return false;
  if (folder.back() != '\\' && folder.back() != '/') folder.push_back('\\');
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    char unique[16];
    std::snprintf(unique, sizeof unique, "%08x", static_cast<unsigned>(random()));
    const std::string name = folder + "QPF" + unique;
    // O_EXCL makes the existence test and the creation one step; checking first and creating later
    // would let another process take the name in between.
    const int fd = ::open(win::HostPath(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      fileName = name;
      return true;
    }
    // Only a name already in use is worth another random try. Other errors, such as a folder
    // without write permission, would just repeat.
    if (errno != EEXIST) return false;
  }
  return false;
}

std::string MvProjectData::GetProjectMap(std::string path) const {
  // "C:\jobs\a.qpf" gives "C:\jobs". A '/' does not count as a separator here.
  const auto cut = path.rfind('\\');
  return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

bool MvProjectData::SetNewName(std::string path) {
  // Tested separately because an empty folder does not prove that a separator is missing: "\a.qpf"
  // has one too and becomes "\Aerodux.qpf".
  if (path.find('\\') == std::string::npos) return false;
  fileName = GetProjectMap(std::move(path)) + "\\Aerodux.qpf";
  return true;
}

bool MvProjectData::FileToFile(std::string source, std::string destination, bool flag) {
  MvProjectSettings settings;
  if (!settings.ReadFileData(std::move(source))) return false;
  return settings.WriteFileData(std::move(destination), true);
}
