/*
 * Ties the test storables to their class names and registers them base classes first, before the
 * hierarchy is built.
 */
#include "TestStorables.h"

MV_DEFINE_CLASS(TestPipe, "TestPipe", "MvXMLstorable")
MV_DEFINE_CLASS(TestNetwork, "TestNetwork", "MvXMLstorable")
MV_DEFINE_CLASS(TestRefusing, "TestRefusing", "MvXMLstorable")

void RegisterTestStorables() {
  MvObject::ClassInit();
  MvXMLstorable::ClassInit();
  TestPipe::ClassInit();
  TestNetwork::ClassInit();
  TestRefusing::ClassInit();
  MvObjectClass::BuildHierarchy();
}
