// DXF text cut into the groups a reader gets, for tests that read objects through the
// host's DXF filer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "arx/AcDbDxfTextFiler.h"

namespace aerodux::test {

// The groups of the text, code line and value line each. They view the text, which must
// outlive them: a temporary text is refused.
inline std::vector<AcDbDxfGroup> DxfGroupsOf(const std::string& text) {
  std::vector<AcDbDxfGroup> groups;
  const std::string_view all(text);
  for (size_t at = 0; at < all.size();) {
    const size_t codeEnd = all.find('\n', at);
    if (codeEnd == std::string_view::npos) break;
    const size_t valueEnd = std::min(all.find('\n', codeEnd + 1), all.size());
    groups.push_back({std::stoi(std::string(all.substr(at, codeEnd - at))), all.substr(codeEnd + 1, valueEnd - codeEnd - 1)});
    at = valueEnd + 1;
  }
  return groups;
}
std::vector<AcDbDxfGroup> DxfGroupsOf(std::string&& text) = delete;

}  // namespace aerodux::test
