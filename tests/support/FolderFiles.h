// The names of the files a test's folder holds, to tell what a run wrote there.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace aerodux::test {

// The names of the entries of the folder, sorted.
inline std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace aerodux::test
