// Connector data of the exported class library: values that callers outside this module
// store and copy; nothing in the module creates one or reads it. A plain value whose
// copies are deep (every list is copied with its items).
#pragma once

#include <array>
#include <set>
#include <vector>

#include "product/MvProductId.h"
#include "product/SavedOrderLength.h"
#include "product/MvErrorLogEntry.h"

class MvConnectorManager {
 public:
  MvConnectorManager();
  MvConnectorManager(const MvConnectorManager& other);
  MvConnectorManager(MvConnectorManager&& other) noexcept;
  MvConnectorManager& operator=(const MvConnectorManager& other);
  MvConnectorManager& operator=(MvConnectorManager&& other) noexcept;
  ~MvConnectorManager();

  std::vector<std::vector<double>> valueLists;
  std::array<double, 6> values{};
  std::vector<MvErrorLogEntry> errors;
  std::array<double, 2> moreValues{};
  std::set<MvProductId> productIds;
  std::vector<SavedOrderLength> orderLengths;
};
