// Free texts that any module attaches to a product under an application name and a key,
// filed with the product. One manager per product, owned by it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class MvFiler;

class MvExtendedDataManager {
 public:
  struct Entry {
    std::string key;
    std::string value;
    std::int32_t kind = 1;  // 1 for entries the system makes; otherwise as read
    bool operator==(const Entry&) const = default;
  };
  struct Application {
    std::string applicationName;
    std::map<std::string, Entry> entries;
    bool operator==(const Application&) const = default;
  };

  virtual ~MvExtendedDataManager() = default;

  // Finds or makes the application and the entry (a new entry has kind 1), then sets
  // the entry's value; an existing entry keeps its kind.
  void SetExtendedData(const char* application, const char* key, const char* value);
  // value gets the entry's value, or empty when the key is absent; stays as passed when
  // the application is absent.
  void GetExtendedDataValue(const char* application, const char* key, std::string& value) const;
  // Removes the entry, and the application when it holds no entries any more.
  void DeleteExtendedDataValue(const char* application, const char* key);

  // Replaces the contents with the record read. A negative count refuses the record
  // with MvDef::eRecordRefused (thrown), the manager then emptied.
  void InFields(MvFiler* filer);
  void OutFields(MvFiler* filer) const;

  const std::map<std::string, Application>& GetApplications() const { return applications; }
  bool operator==(const MvExtendedDataManager& other) const {
    return applications == other.applications;
  }

 private:
  std::map<std::string, Application> applications;
};
