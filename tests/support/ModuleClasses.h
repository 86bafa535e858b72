// Registers every class of the module, in the registry of the module's own objects and in
// the host's class tree, as loading the module does: a program that makes product
// entities without loading the module calls it once before its first entity.
#pragma once

#include "arx/AcRxClass.h"
#include "host/MvAcEntity.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"

namespace aerodux::test {

inline void RegisterModuleClasses() {
  MvBuildAllClasses();
  MvObjectClass::BuildHierarchy();
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
}

}  // namespace aerodux::test
