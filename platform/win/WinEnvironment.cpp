/*
 * Reads environment variables and makes temporary file names, converting between the module's ANSI
 * text and the host's. _tempnam settles on a folder, reading TMP through GetEnvironmentVariableA,
 * and then tries unique names in it until one is free.
 */
#include "win/WinEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "win/WinCodePage.h"
#include "win/WinError.h"
#include "win/WinPath.h"

namespace {

bool IsFolder(const std::string& modulePath) {
  struct stat info {};
  return !modulePath.empty() && stat(win::HostPath(modulePath).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& modulePath) {
  struct stat info {};
  // lstat does not follow links, so a symbolic link without a target still counts as a taken name.
  return lstat(win::HostPath(modulePath).c_str(), &info) == 0;
}

// Unique parts for this process: its id, then a counter that starts at a random value.
std::string UniquePart() {
  // Shared by all threads; the atomic increment gives each call a different value.
  static std::atomic<unsigned> counter{std::random_device{}()};
  char text[32];
  std::snprintf(text, sizeof text, "%x%x", static_cast<unsigned>(getpid()), counter++);
  return text;
}

}  // namespace

DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize) {
  const char* raw = lpName != nullptr ? std::getenv(win::WideToUtf8(win::AnsiToWide(lpName)).c_str()) : nullptr;
  if (raw == nullptr) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  const std::string value = win::AnsiFromHost(raw);
  // The terminator must fit too: for a value of 5 characters, nSize 5 returns 6 and writes
  // nothing, while nSize 6 returns 5.
  if (lpBuffer == nullptr || value.size() >= nSize) return static_cast<DWORD>(value.size() + 1);
  std::memcpy(lpBuffer, value.c_str(), value.size() + 1);
  return static_cast<DWORD>(value.size());
}

char* _tempnam(const char* dir, const char* prefix) {
  std::string folder = dir != nullptr ? dir : "";
  if (!IsFolder(folder)) {
    char tmp[MAX_PATH];
    const DWORD n = GetEnvironmentVariableA("TMP", tmp, sizeof tmp);
    // When n is not below sizeof tmp the value did not fit and tmp was never filled, so the length
    // is tested before tmp is read.
    folder = n > 0 && n < sizeof tmp && IsFolder(tmp) ? std::string(tmp) : std::string(P_tmpdir);
  }
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder.push_back('\\');
  const std::string start = folder + (prefix != nullptr ? prefix : "");
  // Each attempt draws a new counter value; after 100 taken names the result is null.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = start + UniquePart();
    if (!Exists(name)) return strdup(name.c_str());
  }
  return nullptr;
}
