// The folders of src/ are layers: a file includes only files of its own folder and of the
// folders below it, in the order src/Layers.txt lists them from the ground up. These tests
// read every #include "..." of src/ and name each one that runs up the order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The order and its exceptions as src/Layers.txt writes them: a folder a line, lowest first;
// "allow FILE INCLUDED" lines name an include that may run up the order; '#' starts a comment.
struct LayerOrder {
  std::vector<std::string> folders;
  std::set<std::pair<std::string, std::string>> allowed;
  std::vector<std::string> errors;

  static LayerOrder Read(const fs::path& file) {
    LayerOrder order;
    std::ifstream in(file);
    if (!in) order.errors.push_back("cannot read " + file.string());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      line = line.substr(0, line.find('#'));
      std::istringstream words(line);
      std::string first, second, third, rest;
      if (!(words >> first)) continue;
      if (first == "allow") {
        if (!(words >> second >> third) || (words >> rest)) {
          order.errors.push_back(file.string() + ":" + std::to_string(number) +
                                 ": an exception reads \"allow FILE INCLUDED\"");
          continue;
        }
        order.allowed.emplace(second, third);
      } else if (words >> rest) {
        order.errors.push_back(file.string() + ":" + std::to_string(number) + ": one folder a line");
      } else if (std::find(order.folders.begin(), order.folders.end(), first) != order.folders.end()) {
        order.errors.push_back(file.string() + ":" + std::to_string(number) + ": " + first + " twice");
      } else {
        order.folders.push_back(first);
      }
    }
    return order;
  }

  // The place in the order of the folder a file (path below src/) belongs to: the longest
  // listed folder its path starts with; -1 when none is listed.
  int RankOf(const std::string& path, std::string* folder) const {
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < folders.size(); ++i) {
      const std::string& candidate = folders[i];
      if (path.size() > candidate.size() && path.compare(0, candidate.size(), candidate) == 0 &&
          path[candidate.size()] == '/' && candidate.size() >= bestLength) {
        best = static_cast<int>(i);
        bestLength = candidate.size();
        *folder = candidate;
      }
    }
    return best;
  }
};

struct Findings {
  std::vector<std::string> upward;        // includes that run up the order
  std::vector<std::string> unlisted;      // files of a folder the order does not list
  std::set<std::pair<std::string, std::string>> usedExceptions;
};

// Reads every source of the tree below src and checks each quoted include of a file of the
// tree against the order.
Findings Check(const fs::path& src, const LayerOrder& order) {
  Findings found;
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::set<std::string> unlistedFolders;
  for (const fs::path& file : files) {
    const std::string path = fs::relative(file, src).generic_string();
    std::string folder;
    const int rank = order.RankOf(path, &folder);
    if (rank < 0) {
      const std::string dir = fs::path(path).parent_path().generic_string();
      if (unlistedFolders.insert(dir).second) found.unlisted.push_back(dir.empty() ? "." : dir);
      continue;
    }
    std::ifstream in(file);
    std::string line;
    int number = 0;
    std::smatch match;
    while (std::getline(in, line)) {
      ++number;
      if (!std::regex_search(line, match, include)) continue;
      const std::string target = match[1];
      if (!fs::exists(src / target)) continue;  // a platform or library header
      std::string targetFolder;
      const int targetRank = order.RankOf(target, &targetFolder);
      if (targetRank <= rank) continue;
      if (order.allowed.count({path, target}) != 0) {
        found.usedExceptions.emplace(path, target);
        continue;
      }
      found.upward.push_back("src/" + path + ":" + std::to_string(number) + ": includes \"" + target +
                             "\": " + folder + " may not use " + targetFolder +
                             ", which lies above it in src/Layers.txt");
    }
  }
  return found;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

const fs::path kSource = fs::path(AERODUX_SOURCE_DIR) / "src";

TEST(Layers, EveryIncludeOfTheModuleRunsDownTheOrder) {
  const LayerOrder order = LayerOrder::Read(kSource / "Layers.txt");
  ASSERT_TRUE(order.errors.empty()) << Lines(order.errors);
  const Findings found = Check(kSource, order);
  EXPECT_TRUE(found.unlisted.empty()) << "folders missing from src/Layers.txt:\n" << Lines(found.unlisted);
  EXPECT_TRUE(found.upward.empty()) << Lines(found.upward);
}

TEST(Layers, TheExceptionsAreFewAndEachIsStillNeeded) {
  const LayerOrder order = LayerOrder::Read(kSource / "Layers.txt");
  EXPECT_LE(order.allowed.size(), 5u);
  const Findings found = Check(kSource, order);
  for (const auto& [file, target] : order.allowed)
    EXPECT_EQ(found.usedExceptions.count({file, target}), 1u)
        << "src/Layers.txt allows " << file << " to include " << target << ", which it no longer does";
}

// A tree written here shows what the check answers: an include up the order is named with
// its file, line and both folders; includes down the order, within a folder, of headers
// outside the tree and of a subfolder that counts with its parent pass; an allowed one passes.
TEST(Layers, AnIncludeUpTheOrderIsNamedWithItsFileLineAndFolders) {
  const fs::path root = fs::temp_directory_path() / ("aerodux_layers_" + std::to_string(::getpid()));
  fs::remove_all(root);
  Write(root / "Layers.txt", "# lowest first\nlow\nhigh\nallow low/Allowed.cpp high/Top.h\n");
  Write(root / "low/Base.h", "#pragma once\n#include <vector>\n#include \"arx/AcDb.h\"\n");
  Write(root / "low/deep/Part.h", "#include \"low/Base.h\"\n");
  Write(root / "low/Up.cpp", "#include \"low/deep/Part.h\"\n\n  #  include \"high/Top.h\"\n");
  Write(root / "high/Top.h", "#include \"low/Base.h\"\n#include \"high/Low.h\"\n");
  Write(root / "high/Low.h", "#include \"low/Up.cpp\"\n");
  Write(root / "low/Allowed.cpp", "#include \"high/Top.h\"\n");
  const LayerOrder order = LayerOrder::Read(root / "Layers.txt");
  ASSERT_TRUE(order.errors.empty()) << Lines(order.errors);
  Findings found = Check(root, order);
  EXPECT_TRUE(found.unlisted.empty()) << Lines(found.unlisted);
  ASSERT_EQ(found.upward.size(), 1u) << Lines(found.upward);
  EXPECT_EQ(found.upward[0],
            "src/low/Up.cpp:3: includes \"high/Top.h\": low may not use high, which lies above it in "
            "src/Layers.txt");
  EXPECT_EQ(found.usedExceptions, (std::set<std::pair<std::string, std::string>>{{"low/Allowed.cpp", "high/Top.h"}}));

  Write(root / "other/Loose.h", "#pragma once\n");
  found = Check(root, order);
  EXPECT_EQ(found.unlisted, std::vector<std::string>{"other"});
  fs::remove_all(root);
}

TEST(Layers, AMalformedOrderIsRefused) {
  const fs::path root = fs::temp_directory_path() / ("aerodux_layers_bad_" + std::to_string(::getpid()));
  fs::remove_all(root);
  Write(root / "Layers.txt", "low\nlow\nhigh mid\nallow only-one\n");
  const LayerOrder order = LayerOrder::Read(root / "Layers.txt");
  EXPECT_EQ(order.errors.size(), 3u) << Lines(order.errors);
  fs::remove_all(root);
}

}  // namespace
