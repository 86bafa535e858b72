#include "catalogue/MvProportions.h"

MvProportions& MvProportions::Instance() {
  static MvProportions* proportions = new MvProportions;
  return *proportions;
}
