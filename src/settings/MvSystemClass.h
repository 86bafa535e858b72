// The system class of a product, system or discipline. The numbers are those of the
// system type names "Supply" .. "Smoke"; 8 means none.
#pragma once

namespace MvDef {

enum SystemClass : int {
  eSupply = 0,
  eExhaust = 1,
  eOutlet = 2,
  eInlet = 3,
  eReturn = 4,
  eSurplus = 5,
  eCirculation = 6,
  eSmoke = 7,
  eNoSystemClass = 8,
};

}  // namespace MvDef
