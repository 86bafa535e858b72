#include "catalogue/MvProportions.h"

MvProportions* MvProportions::Shared() {
  static MvProportions instance;
  return &instance;
}
