#include "BodyTestSupport.h"

#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"

MV_DEFINE_CLASS(BodyTestProduct, "BodyTestProduct", "VProduct")
MV_DEFINE_CLASS(BodyTestTerminal, "BodyTestTerminal", "VTerminal")
MV_DEFINE_CLASS(BodyTestPlenum, "BodyTestPlenum", "VPlenumChamber")
MV_DEFINE_CLASS(BodyTestRectBranch, "BodyTestRectBranch", "VRectBranch")
MV_DEFINE_CLASS(BodyTestFireDamper, "BodyTestFireDamper", "VRectFireDamper")

namespace body_test {

void RegisterClasses() {
  MvBuildAllClasses();
  BodyTestProduct::ClassInit();
  BodyTestTerminal::ClassInit();
  BodyTestPlenum::ClassInit();
  BodyTestRectBranch::ClassInit();
  BodyTestFireDamper::ClassInit();
  MvObjectClass::BuildHierarchy();
}

}  // namespace body_test
