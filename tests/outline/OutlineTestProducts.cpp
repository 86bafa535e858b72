#include "OutlineTestProducts.h"

#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"

MV_DEFINE_CLASS(OutlineTestBox, "OutlineTestBox", "VProduct")
MV_DEFINE_CLASS(OutlineTestCylinder, "OutlineTestCylinder", "VProduct")

namespace outline_test {

void RegisterClasses() {
  static const bool registered = [] {
    MvBuildAllClasses();
    OutlineTestBox::ClassInit();
    OutlineTestCylinder::ClassInit();
    MvObjectClass::BuildHierarchy();
    return true;
  }();
  (void)registered;
}

}  // namespace outline_test
