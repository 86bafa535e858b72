// The records of the automatic text settings: named int settings and one further number.
// No operation reads them yet; they copy and move as plain values, a moved-from record
// keeping no entries.
#pragma once

#include <map>
#include <string>
#include <utility>

class MvAutoTextSetting {
 public:
  MvAutoTextSetting() = default;
  MvAutoTextSetting(const MvAutoTextSetting&) = default;
  MvAutoTextSetting& operator=(const MvAutoTextSetting&) = default;
  MvAutoTextSetting(MvAutoTextSetting&& other) noexcept
      : entries(std::exchange(other.entries, {})), number(other.number) {}
  MvAutoTextSetting& operator=(MvAutoTextSetting&& other) noexcept {
    entries = std::exchange(other.entries, {});
    number = other.number;
    return *this;
  }

  std::map<std::string, int> entries;  // settings by name
  int number = 0;
};

class MvAutoTextSettingTemplate {
 public:
  MvAutoTextSetting setting;
};
