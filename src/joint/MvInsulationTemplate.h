// An insulation kept in a file of its own (tag "MvInsTemp", version 600), so that a user
// can store one and apply it again later.
#pragma once

#include <cstdint>
#include <string>

#include "joint/MvInsulation.h"

class MvInsulationTemplate : public MvInsulation {
 public:
  MvInsulationTemplate() = default;

  // Writes the file; the target is replaced only when every write succeeded.
  bool WriteFileData(const std::string& path);
  // Reads the file; false when it cannot be opened, has another tag, a version above
  // 600, or ends early or holds bad items; this insulation is left unchanged then.
  bool ReadFileData(const std::string& path);

 private:
  std::int32_t reserved1 = 0;
  std::int32_t reserved2 = 0;
};
