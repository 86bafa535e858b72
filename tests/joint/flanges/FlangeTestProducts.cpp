/*
 * Gives the flange test products their registered names and parents, and registers them for the
 * fixture. The base SetUp comes first, then MvProduct, then the products that name it as parent.
 */
#include "FlangeTestProducts.h"

MV_DEFINE_CLASS(TestRectStraight, "VRectStraight", "MvProduct")
MV_DEFINE_CLASS(TestRectSBend, "VRectSBend", "MvProduct")
MV_DEFINE_CLASS(TestRectBend, "VRectBend", "MvProduct")
MV_DEFINE_CLASS(TestRectSharpBend, "VRectSharpBend", "VRectBend")
MV_DEFINE_CLASS(TestRectReducer, "VRectReducer", "MvProduct")
MV_DEFINE_CLASS(TestRectTee, "VRectTee", "MvProduct")
MV_DEFINE_CLASS(TestRectYBranch, "VRectYBranch", "MvProduct")
MV_DEFINE_CLASS(TestRectDovetail, "VRectDovetail", "MvProduct")
MV_DEFINE_CLASS(TestLowImpulsRect, "VLowImpulsRect", "MvProduct")
MV_DEFINE_CLASS(TestFlatOvalProduct, "TestFlatOval", "MvProduct")

void FlangeProductTest::SetUp() {
  FlangeRegistryTest::SetUp();
  MvProduct::ClassInit();
  TestRectStraight::ClassInit();
  TestRectSBend::ClassInit();
  TestRectBend::ClassInit();
  TestRectSharpBend::ClassInit();
  TestRectReducer::ClassInit();
  TestRectTee::ClassInit();
  TestRectYBranch::ClassInit();
  TestRectDovetail::ClassInit();
  TestLowImpulsRect::ClassInit();
  TestFlatOvalProduct::ClassInit();
  // The base SetUp has already built the hierarchy, but before these classes were registered, so
  // it is built again to include them.
  MvObjectClass::BuildHierarchy();
}
