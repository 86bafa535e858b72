// The grille type number of a register section. Only types 0 and 1 behave differently;
// the section stores any number.
#pragma once

#include <cstdint>

namespace MvDef {

enum GrillType : std::int32_t {
  eGrillType0 = 0,
  eGrillType1 = 1,
};

}  // namespace MvDef
