// The registry's contents, kept as files so that every process with the same CADHOST_HOME
// sees the same registry.
//
// Place: one file per root and view in $CADHOST_HOME/registry/ (CADHOST_HOME defaults to
// $HOME/.cadhost): "HKEY_CURRENT_USER.reg", "HKEY_CLASSES_ROOT.reg",
// "HKEY_LOCAL_MACHINE.reg" (64-bit view) and "HKEY_LOCAL_MACHINE-32.reg" (32-bit view).
// The folder is read again whenever CADHOST_HOME changes.
//
// File format: ASCII text, lines ended by "\n", fields separated by one tab:
//   cadhost registry 1                      first line, the format and its version
//   K <tab> key path <tab> class            a key; its path is relative to the root, with
//                                           '\' between the names ("" is the root itself)
//   V <tab> name <tab> type <tab> data      a value of the key above it: the type as a
//                                           decimal number, the data as lower-case
//                                           hexadecimal digits, two per byte
// Names, paths and classes are the narrow (ANSI) bytes, each byte outside '!'..'~' other
// than the blank, and every '%', written as '%' and two upper-case hexadecimal digits.
// The keys above a key need no line of their own. A store that does not parse is neither
// read nor overwritten: reading and writing its root fail with ERROR_ACCESS_DENIED.
//
// Writing: under an exclusive lock on "<file>.lock" the file is read again when another
// process changed it, the change is applied, and the whole file is written to a temporary
// file that then replaces it by rename, so a reader sees the old or the new store, never
// a part of one. Reads stat the file and read it again only when it changed.
//
// Thread-safe: one lock guards the whole store.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "win/WinRegistry.h"

namespace win {

enum class RegistryHive { CurrentUser, ClassesRoot, LocalMachine64, LocalMachine32 };

class RegistryStore {
 public:
  // The one store of the process.
  static RegistryStore& Instance();

  // Paths below are key paths relative to the root: names joined by '\', no empty name;
  // "" is the root. Names compare without regard to case. Results are system error codes.

  // ERROR_SUCCESS when the key exists; *storedPath (may be null) receives its stored spelling.
  LONG FindKey(RegistryHive hive, const std::string& path, std::string* storedPath);
  // Creates the key and the missing keys above it; a new key gets className.
  LONG CreateKey(RegistryHive hive, const std::string& path, const std::string& className, std::string& storedPath,
                 bool& created);
  LONG QueryValue(RegistryHive hive, const std::string& path, const std::string& name, DWORD& type, std::string& data);
  LONG SetValue(RegistryHive hive, const std::string& path, const std::string& name, DWORD type,
                std::string_view data);
  // A key with sub-keys is not deleted (ERROR_ACCESS_DENIED), nor is the root.
  LONG DeleteKey(RegistryHive hive, const std::string& path);
  LONG DeleteValue(RegistryHive hive, const std::string& path, const std::string& name);

  // $CADHOST_HOME/registry, or $HOME/.cadhost/registry.
  static std::filesystem::path Folder();

 private:
  struct Value {
    std::string name;
    DWORD type = REG_NONE;
    std::string data;
  };
  struct Key {
    std::string path;
    std::string className;
    std::vector<Value> values;
  };
  struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0, modified = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
  };
  struct Hive {
    std::map<std::string, Key> keys;  // by folded path; the root "" is always there
    FileStamp stamp;
    bool loaded = false;
    bool readable = false;
  };

  Hive& Current(RegistryHive hive);
  template <class Change>
  LONG Modify(RegistryHive hive, Change change);

  static std::filesystem::path FileOf(RegistryHive hive);
  static bool Parse(const std::string& text, Hive& into);
  static std::string Format(const Hive& hive);
  static void AddKey(Hive& hive, const std::string& path, const std::string& className);

  std::mutex mutex_;
  std::map<std::string, Hive> hives_;  // by file path, so a new CADHOST_HOME starts afresh
};

// The folded (case-free) form of a narrow ANSI name, as the registry and file names compare.
std::string FoldAnsi(std::string_view name);

}  // namespace win
