// When an automatic text of a product is written anew.
#pragma once

namespace MvDef {

enum AutoTextStatus : int {
  eAlways = 0,
  eNever = 1,
  eWhenChanged = 2,
};

}  // namespace MvDef
