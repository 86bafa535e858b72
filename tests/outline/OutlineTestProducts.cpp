/*
 * Defines the test product classes and registers them for the suites that draw them. Registering
 * the entity classes runs the product registration first, and function-local statics make repeated
 * calls harmless. Each hierarchy is built last, once its classes have been initialised.
 */
#include "OutlineTestProducts.h"

#include "arx/AcRxClass.h"
#include "host/MvAcBlockActivator.h"
#include "host/MvAcEntity.h"
#include "joint/MvInsulation.h"
#include "room_text/MvAcTextController.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"

MV_DEFINE_CLASS(OutlineTestBox, "OutlineTestBox", "VProduct")
MV_DEFINE_CLASS(OutlineTestCylinder, "OutlineTestCylinder", "VProduct")
MV_DEFINE_CLASS(OutlineTestThrowingBox, "OutlineTestThrowingBox", "OutlineTestBox")
MV_DEFINE_CLASS(OutlineTestGenericBox, "OutlineTestGenericBox", "VGenericProduct")

OutlineTestThrowingBox::OutlineTestThrowingBox() {
  // The insulation brings in a body with a non-zero size offset, which is the condition on which
  // this class's Draw throws.
  insulation = std::make_unique<MvInsulation>();
  insulation->AddSingleLayerSegment(20, true, true);
}

namespace outline_test {

void RegisterClasses() {
  static const bool registered = [] {
    MvBuildAllClasses();
    OutlineTestBox::ClassInit();
    OutlineTestCylinder::ClassInit();
    OutlineTestThrowingBox::ClassInit();
    OutlineTestGenericBox::ClassInit();
    MvObjectClass::BuildHierarchy();
    return true;
  }();
  (void)registered;
}

void RegisterEntityClasses() {
  RegisterClasses();
  static const bool registered = [] {
    MvAcEntity::rxInit();
    MvAcBlockActivator::rxInit();
    MvAcTextController::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
}

}  // namespace outline_test
