// What the exchange tests share: the outside check of written XML, and a file that an
// export cannot replace.
#pragma once

#include <filesystem>
#include <string>

#include "support/TestSupport.h"

namespace exchangetest {

// Whether xmllint finds the file well-formed.
inline bool XmlLintAccepts(const std::filesystem::path& file) {
  const auto result = aerodux::test::RunProcess("/usr/bin/xmllint", {"--noout", file.string()});
  return result.exitCode == 0 && result.output.empty();
}

// A file holding "old" whose name leaves no room for the temporary name a writer puts
// beside it, so that no write can replace it (even for a user the file modes do not stop).
inline std::filesystem::path UnreplaceableFile(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / (std::string(250, 'x') + ".xml");
  aerodux::test::WriteFileBytes(file, "old");
  return file;
}

}  // namespace exchangetest
