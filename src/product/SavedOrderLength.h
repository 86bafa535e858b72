// A saved order length of the exported class library: five values that callers outside
// this module store and copy; nothing in the module reads them. A polymorphic value,
// copied member-wise.
#pragma once

#include <array>

class SavedOrderLength {
 public:
  SavedOrderLength() = default;
  SavedOrderLength(const SavedOrderLength&) = default;
  SavedOrderLength& operator=(const SavedOrderLength&) = default;
  SavedOrderLength(SavedOrderLength&&) = default;
  SavedOrderLength& operator=(SavedOrderLength&&) = default;
  virtual ~SavedOrderLength() = default;

  std::array<double, 5> values{};
};
