/*
 * Lists the entries of a folder that match a pattern with '*' and '?'. FindFirstFileA reads the
 * whole folder at once and keeps the sorted matches in a Search behind the handle; FindNextFileA
 * then hands them out one at a time until FindClose. The result is a snapshot, so later changes in
 * the folder do not show. Matching uses case-folded wide names, while the caller receives ANSI
 * names.
 */
#include "win/WinFind.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "win/WinCodePage.h"
#include "win/WinError.h"
#include "win/WinPath.h"

namespace {

struct Entry {
  // The name as it is matched and sorted; the caller only gets data.
  std::wstring folded;
  WIN32_FIND_DATAA data;
};

class Search : public win::KernelObject {
 public:
  explicit Search(std::vector<Entry> entries) : entries_(std::move(entries)) {}
  bool Next(WIN32_FIND_DATAA& data) {
    if (next_ >= entries_.size()) return false;
    data = entries_[next_++].data;
    return true;
  }

 private:
  std::vector<Entry> entries_;
  // Index of the entry to hand out next; at entries_.size() the search is used up and stays so.
  std::size_t next_ = 0;
};

FILETIME ToFileTime(const timespec& t) {
  constexpr std::uint64_t kSecondsFrom1601To1970 = 11644473600ull;
  // Counts units of 100 ns from 1601, so 1 January 1970 is 116444736000000000. A negative tv_sec
  // also works, as the unsigned sum wraps back: -1 gives 11644473599 seconds.
  const std::uint64_t ticks = (static_cast<std::uint64_t>(t.tv_sec) + kSecondsFrom1601To1970) * 10000000ull +
                              static_cast<std::uint64_t>(t.tv_nsec) / 100;
  return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

WIN32_FIND_DATAA Describe(const std::string& folder, const std::string& name) {
  WIN32_FIND_DATAA data;
  const std::string ansi = win::AnsiFromHost(name);
  // Copies at most MAX_PATH - 1 bytes and no terminator; this relies on data starting out zeroed,
  // as does the test for 0 attributes below.
  std::memcpy(data.cFileName, ansi.data(), std::min<std::size_t>(ansi.size(), MAX_PATH - 1));
  struct stat info {};
  const std::string path = folder + "/" + name;
  // stat describes the target of a symbolic link. If that fails, lstat describes the link itself,
  // so a link without a target is still listed with its details.
  if (stat(path.c_str(), &info) != 0 && lstat(path.c_str(), &info) != 0) {
    data.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
    return data;
  }
  if (S_ISDIR(info.st_mode)) {
    data.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY;
  } else {
    const auto size = static_cast<std::uint64_t>(info.st_size);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size);
  }
  if ((info.st_mode & S_IWUSR) == 0) data.dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
  // FILE_ATTRIBUTE_NORMAL is only valid alone, so it is set when no other attribute applies.
  if (data.dwFileAttributes == 0) data.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
  data.ftCreationTime = ToFileTime(info.st_ctim);
  data.ftLastAccessTime = ToFileTime(info.st_atim);
  data.ftLastWriteTime = ToFileTime(info.st_mtim);
  return data;
}

}  // namespace

namespace win {

// Characters are compared as they are, so the caller must have folded the case of both texts.
bool MatchesFilePattern(std::wstring_view pattern, std::wstring_view name) {
  // By Windows custom "*.*" means every name; taken literally it would miss "README".
  if (pattern == L"*.*") pattern = L"*";
  // Iterative match with one back-track point for the last '*'.
  std::size_t p = 0, n = 0, star = std::wstring_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == L'?' || pattern[p] == name[n])) {
      ++p, ++n;
    } else if (p < pattern.size() && pattern[p] == L'*') {
      // The '*' first stands for nothing; resume marks where in the name it began.
      star = p++;
      resume = n;
    } else if (star != std::wstring_view::npos) {
      // Lets the last '*' take one more character and tries the rest of the pattern again. "a*c"
      // against "abcc": the '*' takes "b", the pattern ends one character early, it takes "bc",
      // and the last 'c' matches.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == L'*') ++p;
  return p == pattern.size();
}

}  // namespace win

HANDLE FindFirstFileA(LPCSTR lpFileName, LPWIN32_FIND_DATAA lpFindFileData) {
  if (lpFileName == nullptr || lpFindFileData == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::string_view text(lpFileName);
  const std::size_t cut = text.find_last_of("\\/");
  // The separator stays with the folder, so "\*.txt" searches the root and not the current folder.
  const std::string_view folderText = cut == std::string_view::npos ? std::string_view() : text.substr(0, cut + 1);
  const std::string_view patternText = cut == std::string_view::npos ? text : text.substr(cut + 1);
  std::string folder = folderText.empty() ? std::string(".") : win::HostPath(folderText);
  if (patternText.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::wstring pattern = win::AnsiToWide(patternText);
  for (wchar_t& ch : pattern) ch = win::FoldCase(ch);

  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::vector<Entry> entries;
  while (const dirent* entry = readdir(dir)) {
    std::wstring folded = win::FoldedHostName(entry->d_name);
    // The pattern is tested first, so only matching entries cost a stat call.
    if (win::MatchesFilePattern(pattern, folded)) entries.push_back(Entry{std::move(folded), Describe(folder, entry->d_name)});
  }
  closedir(dir);
  if (entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  // readdir promises no order. Names that differ only in case have equal folded forms and are
  // ordered by their bytes, which keeps the order repeatable.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.folded != b.folded) return a.folded < b.folded;
    return std::strcmp(a.data.cFileName, b.data.cFileName) < 0;
  });
  auto search = std::make_unique<Search>(std::move(entries));
  // There is at least one entry here, so this call succeeds and its result needs no test.
  search->Next(*lpFindFileData);
  return win::AddHandle(std::move(search));
}

BOOL FindNextFileA(HANDLE hFindFile, LPWIN32_FIND_DATAA lpFindFileData) {
  auto* search = win::HandleAs<Search>(hFindFile);
  if (search == nullptr) return FALSE;
  if (lpFindFileData == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!search->Next(*lpFindFileData)) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  return TRUE;
}

BOOL FindClose(HANDLE hFindFile) {
  // Only a search handle goes on to CloseHandle, which would otherwise close other kinds of
  // handles too.
  if (win::HandleAs<Search>(hFindFile) == nullptr) return FALSE;
  return CloseHandle(hFindFile);
}
