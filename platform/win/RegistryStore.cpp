/*
 * Keeps registry keys and values in memory, one hive per root, and mirrors each hive to a text
 * file through which processes share it. Each operation on a key or value takes mutex_ and reaches
 * its hive through Current, which parses the file again only when its stamp has changed. Changes
 * go through Modify, which holds a lock file, lets the caller's function edit a copy and replaces
 * the store with the text from Format. Keys sit in a flat map ordered by folded path, so the tree
 * exists only through the '\' in the paths and through AddKey adding missing parents.
 */
#include "win/RegistryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "win/WinCodePage.h"
#include "win/WinError.h"
#include "win/WinTemporaryFile.h"
#include "win/WinWholeFile.h"

namespace win {

// Each byte is widened, folded and narrowed again, so the length stays the same: 'a' becomes 'A',
// and byte 0xFF goes through U+00FF and U+0178 to 0x9F.
std::string FoldAnsi(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    unsigned char byte = 0;
    if (WideToCp1252(FoldCase(Cp1252ToWide(static_cast<unsigned char>(c))), byte)) c = static_cast<char>(byte);
  }
  return folded;
}

namespace {

constexpr const char* kHeader = "cadhost registry 1";

// Escaping tabs and line ends lets Parse cut the file into lines and fields without looking inside
// them: a tab becomes "%09". '%' itself becomes "%25", so Unescape can tell it from the start of
// an escape.
std::string Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '%' || b < 0x20 || b > 0x7E) {
      out.push_back('%');
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 0xF]);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Takes both cases, since Escape writes upper-case digits and Format lower-case ones; -1 marks any
// other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes Escape. When it fails, out holds only the part decoded so far.
bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // In "%41" the last digit is at index 2, inside the size of 3; "%4" fails here before anything
    // past the end is read.
    if (i + 2 >= text.size()) return false;
    const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return true;
}

// Empty text is valid and gives a value without data; "4a6F" gives the two bytes 0x4A and 0x6F,
// and an odd number of digits fails.
bool UnHex(std::string_view text, std::string& out) {
  if (text.size() % 2 != 0) return false;
  out.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return true;
}

// The views point into the caller's line and hold only until it changes. There is one more field
// than there are tabs, empty fields included, so a key with an empty class still has three and an
// empty line has one.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// "A\B" gives "A", and a top-level "A" gives "", the root.
std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Holds an exclusive lock on a file for as long as it lives.
class FileLock {
 public:
  // Waits until the lock is free. If the file can't be opened or locked, fd_ is -1, so the caller
  // must ask held() before relying on the lock. The lock belongs to the open file, so it also ends
  // with a process that dies, although the file itself stays.
  explicit FileLock(const std::filesystem::path& path) : fd_(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    if (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() {
    if (fd_ >= 0) close(fd_);  // closing releases the lock
  }
  bool held() const { return fd_ >= 0; }

 private:
  int fd_;
};

// A failure at any step, close included, gives false, which keeps Modify from renaming an
// incomplete file over the store.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
  const int fd = open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < text.size()) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  // The text must reach the disk before the rename makes it the store; otherwise a system crash
  // could leave a new name on missing contents.
  if (ok && fsync(fd) != 0) ok = false;
  if (close(fd) != 0) ok = false;
  return ok;
}

}  // namespace

RegistryStore& RegistryStore::Instance() {
  static RegistryStore store;
  return store;
}

// The environment is read at each call, so a changed CADHOST_HOME takes effect at the next
// operation. An empty CADHOST_HOME counts as unset, and without HOME the folder lies under the
// current directory.
std::filesystem::path RegistryStore::Folder() {
  if (const char* home = std::getenv("CADHOST_HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / "registry";
  }
  const char* user = std::getenv("HOME");
  return std::filesystem::path(user != nullptr ? user : ".") / ".cadhost" / "registry";
}

std::filesystem::path RegistryStore::FileOf(RegistryHive hive) {
  switch (hive) {
    case RegistryHive::CurrentUser: return Folder() / "HKEY_CURRENT_USER.reg";
    case RegistryHive::ClassesRoot: return Folder() / "HKEY_CLASSES_ROOT.reg";
    case RegistryHive::LocalMachine64: return Folder() / "HKEY_LOCAL_MACHINE.reg";
    case RegistryHive::LocalMachine32: return Folder() / "HKEY_LOCAL_MACHINE-32.reg";
  }
  return Folder() / "unknown.reg";
}

// An existing key is left untouched, its class and spelling included.
void RegistryStore::AddKey(Hive& hive, const std::string& path, const std::string& className) {
  const std::string folded = FoldAnsi(path);
  if (hive.keys.count(folded) != 0) return;
  // Parents are added first, with an empty class: "A\B\C" recurses through "A\B" and "A" to "",
  // where the recursion ends.
  if (!path.empty()) AddKey(hive, ParentOf(path), std::string());
  hive.keys[folded] = Key{path, className, {}};
}

// Strict on purpose of Modify: one bad line fails the whole file, because a partly read hive would
// lose the rest when written back. On failure the hive may hold some keys, which Current then
// clears.
bool RegistryStore::Parse(const std::string& text, Hive& into) {
  into.keys.clear();
  AddKey(into, "", "");
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return false;
  // Stays null until the first key line, so a value line before it fails. The pointer survives
  // later insertions because std::map doesn't move its elements.
  Key* current = nullptr;
  while (std::getline(in, line)) {
    const auto fields = SplitTabs(line);
    if (fields.size() == 3 && fields[0] == "K") {
      std::string path, className;
      if (!Unescape(fields[1], path) || !Unescape(fields[2], className)) return false;
      AddKey(into, path, className);
      current = &into.keys[FoldAnsi(path)];
      // AddKey ignores the class when the key is already there, for instance as the parent of an
      // earlier line's key, so it is set here again.
      current->className = className;
    } else if (fields.size() == 4 && fields[0] == "V" && current != nullptr) {
      Value value;
      char* end = nullptr;
      const std::string typeText(fields[2]);
      const unsigned long type = std::strtoul(typeText.c_str(), &end, 10);
      // Rejects an empty type, trailing characters as in "12x", and numbers that don't fit a
      // DWORD.
      if (typeText.empty() || *end != '\0' || type > 0xFFFFFFFFul) return false;
      if (!Unescape(fields[1], value.name) || !UnHex(fields[3], value.data)) return false;
      value.type = static_cast<DWORD>(type);
      current->values.push_back(std::move(value));
    } else {
      return false;
    }
  }
  return true;
}

std::string RegistryStore::Format(const Hive& hive) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = std::string(kHeader) + "\n";
  for (const auto& [folded, key] : hive.keys) {
    // A bare root needs no line, since Parse adds it anyway; a root with a class or values is
    // written with an empty path.
    if (key.path.empty() && key.className.empty() && key.values.empty()) continue;
    out += "K\t" + Escape(key.path) + "\t" + Escape(key.className) + "\n";
    for (const Value& value : key.values) {
      out += "V\t" + Escape(value.name) + "\t" + std::to_string(value.type) + "\t";
      for (char c : value.data) {
        out.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
        out.push_back(kHex[static_cast<unsigned char>(c) & 0xF]);
      }
      out += "\n";
    }
  }
  return out;
}

// The caller must hold mutex_. The reference stays valid while other hives are added, but its
// contents may be replaced by the next call for the same file.
RegistryStore::Hive& RegistryStore::Current(RegistryHive which) {
  const std::filesystem::path file = FileOf(which);
  Hive& hive = hives_[file.string()];
  FileStamp stamp;
  struct stat info {};
  if (stat(file.c_str(), &info) == 0) {
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    stamp.modified = static_cast<std::uint64_t>(info.st_mtim.tv_sec) * 1000000000ull +
                     static_cast<std::uint64_t>(info.st_mtim.tv_nsec);
  }
  if (hive.loaded && stamp == hive.stamp) return hive;
  // The stamp was taken before the file is read. If the file is replaced in between, the older
  // stamp no longer matches at the next call and the file is read again.
  hive.stamp = stamp;
  hive.loaded = true;
  if (!stamp.exists) {
    hive.keys.clear();
    AddKey(hive, "", "");
    // No file yet means an empty registry, which may be read and written, unlike a file that can't
    // be parsed.
    hive.readable = true;
    return hive;
  }
  std::string text;
  hive.readable = win::ReadWholeFile(file.string(), text) == win::WholeFileStatus::kRead;
  if (hive.readable) hive.readable = Parse(text, hive);
  // The unreadable state is kept with the stamp, so a bad file is refused without another parse
  // until it changes.
  if (!hive.readable) {
    hive.keys.clear();
    AddKey(hive, "", "");
  }
  return hive;
}

// The caller must already hold mutex_, which is not recursive and so is not taken here. A change
// that returns an error leaves both file and hive as they were.
template <class Change>
LONG RegistryStore::Modify(RegistryHive which, Change change) {
  const std::filesystem::path file = FileOf(which);
  std::error_code ec;
  // The error isn't looked at: without the folder, opening the lock file fails next.
  std::filesystem::create_directories(file.parent_path(), ec);
  // The lock is on a separate file because the store is replaced by rename; a lock on the store
  // would stay with the replaced file and not hold back a process that opens the new one.
  FileLock lock(file.string() + ".lock");
  if (!lock.held()) return ERROR_ACCESS_DENIED;
  // Read only once the lock is held, so the change builds on what the last writer left.
  Hive& hive = Current(which);
  if (!hive.readable) return ERROR_ACCESS_DENIED;
  // Working on a copy keeps the hive equal to the file when the change or the write fails.
  Hive changed = hive;
  const LONG status = change(changed);
  if (status != ERROR_SUCCESS) return status;
  const std::filesystem::path temporary = win::TemporaryFileName(file.string());
  if (!WriteWhole(temporary, Format(changed)) || !win::ReplaceByRename(temporary.string(), file.string())) {
    std::filesystem::remove(temporary, ec);
    return ERROR_ACCESS_DENIED;
  }
  // Still under the lock, so no other writer going through Modify is using a temporary file for
  // this store.
  win::RemoveLeftoverTemporaries(file.string());
  hive.keys = std::move(changed.keys);
  hive.loaded = false;  // the next read takes the new file's stamp
  return ERROR_SUCCESS;
}

LONG RegistryStore::FindKey(RegistryHive which, const std::string& path, std::string* storedPath) {
  std::lock_guard guard(mutex_);
  Hive& hive = Current(which);
  if (!hive.readable) return ERROR_ACCESS_DENIED;
  const auto it = hive.keys.find(FoldAnsi(path));
  if (it == hive.keys.end()) return ERROR_FILE_NOT_FOUND;
  if (storedPath != nullptr) *storedPath = it->second.path;
  return ERROR_SUCCESS;
}

// An existing key is opened without the file lock or a rewrite, and className is then ignored.
// storedPath and created count only when the result is ERROR_SUCCESS.
LONG RegistryStore::CreateKey(RegistryHive which, const std::string& path, const std::string& className,
                              std::string& storedPath, bool& created) {
  std::lock_guard guard(mutex_);
  const std::string folded = FoldAnsi(path);
  {
    Hive& hive = Current(which);
    if (!hive.readable) return ERROR_ACCESS_DENIED;
    if (const auto it = hive.keys.find(folded); it != hive.keys.end()) {
      storedPath = it->second.path;
      created = false;
      return ERROR_SUCCESS;
    }
  }
  created = true;
  // The search is repeated inside the lock, since the first one ran without it.
  const LONG status = Modify(which, [&](Hive& hive) {
    // Another process may have made it meanwhile; then it is opened.
    if (const auto it = hive.keys.find(folded); it != hive.keys.end()) {
      created = false;
      storedPath = it->second.path;
      return ERROR_SUCCESS;
    }
    AddKey(hive, path, className);
    storedPath = path;
    return ERROR_SUCCESS;
  });
  return status;
}

// A missing key gives ERROR_KEY_DELETED, so ERROR_FILE_NOT_FOUND tells the caller that the key
// exists but lacks the value.
LONG RegistryStore::QueryValue(RegistryHive which, const std::string& path, const std::string& name, DWORD& type,
                               std::string& data) {
  std::lock_guard guard(mutex_);
  Hive& hive = Current(which);
  if (!hive.readable) return ERROR_ACCESS_DENIED;
  const auto it = hive.keys.find(FoldAnsi(path));
  if (it == hive.keys.end()) return ERROR_KEY_DELETED;
  const std::string folded = FoldAnsi(name);
  for (const Value& value : it->second.values) {
    if (FoldAnsi(value.name) == folded) {
      type = value.type;
      data = value.data;
      return ERROR_SUCCESS;
    }
  }
  return ERROR_FILE_NOT_FOUND;
}

// The key must exist; it isn't created here. A value whose name differs only in case is
// overwritten in place and keeps its stored spelling, while a new one goes to the end.
LONG RegistryStore::SetValue(RegistryHive which, const std::string& path, const std::string& name, DWORD type,
                             std::string_view data) {
  std::lock_guard guard(mutex_);
  return Modify(which, [&](Hive& hive) {
    const auto it = hive.keys.find(FoldAnsi(path));
    if (it == hive.keys.end()) return ERROR_KEY_DELETED;
    const std::string folded = FoldAnsi(name);
    auto& values = it->second.values;
    const auto existing =
        std::find_if(values.begin(), values.end(), [&](const Value& v) { return FoldAnsi(v.name) == folded; });
    if (existing != values.end()) {
      existing->type = type;
      existing->data.assign(data);
    } else {
      values.push_back(Value{name, type, std::string(data)});
    }
    return ERROR_SUCCESS;
  });
}

// Checks run in order: missing key, root, then sub-keys.
LONG RegistryStore::DeleteKey(RegistryHive which, const std::string& path) {
  std::lock_guard guard(mutex_);
  return Modify(which, [&](Hive& hive) {
    const std::string folded = FoldAnsi(path);
    const auto it = hive.keys.find(folded);
    if (it == hive.keys.end()) return ERROR_FILE_NOT_FOUND;
    if (folded.empty()) return ERROR_ACCESS_DENIED;
    // The search starts at the prefix rather than at the entry after the key, because other names
    // can sort between them: "A B" comes after "A" but before "A\C", as a blank is less than '\'.
    const std::string childPrefix = folded + "\\";
    const auto child = hive.keys.lower_bound(childPrefix);
    if (child != hive.keys.end() && child->first.compare(0, childPrefix.size(), childPrefix) == 0) {
      return ERROR_ACCESS_DENIED;
    }
    hive.keys.erase(it);
    return ERROR_SUCCESS;
  });
}

// As in SetValue, a missing key and a missing value give different errors, and names match without
// regard to case.
LONG RegistryStore::DeleteValue(RegistryHive which, const std::string& path, const std::string& name) {
  std::lock_guard guard(mutex_);
  return Modify(which, [&](Hive& hive) {
    const auto it = hive.keys.find(FoldAnsi(path));
    if (it == hive.keys.end()) return ERROR_KEY_DELETED;
    const std::string folded = FoldAnsi(name);
    auto& values = it->second.values;
    const auto existing =
        std::find_if(values.begin(), values.end(), [&](const Value& v) { return FoldAnsi(v.name) == folded; });
    if (existing == values.end()) return ERROR_FILE_NOT_FOUND;
    values.erase(existing);
    return ERROR_SUCCESS;
  });
}

}  // namespace win
