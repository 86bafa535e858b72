// Registers the joint classes for one test and frees the registry afterwards.
#pragma once

#include <gtest/gtest.h>

#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvRectJoint.h"
#include "joint/VCircMale.h"
#include "joint/VJokerJoint.h"
#include "joint/VPipeEnd.h"
#include "joint/VTransferEnd.h"
#include "joint/VTransferMale.h"

// Starts each test from an emptied class registry: leftovers are destroyed, MvObject and
// MvDimension are registered ahead of the concrete sizes and joints, and the hierarchy is built
// last, once those classes are known. A derived fixture that registers another class must build
// the hierarchy again.
class JointRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MvObjectClass::DestroyClasses();
    MvObject::ClassInit();
    MvDimension::ClassInit();
    MvCircDim::ClassInit();
    MvRectDim::ClassInit();
    MvFlatOvalDim::ClassInit();
    MvJoint::ClassInit();
    MvCircJoint::ClassInit();
    MvRectJoint::ClassInit();
    MvFlatOvalJoint::ClassInit();
    VCircMale::ClassInit();
    VJokerJoint::ClassInit();
    VPipeEnd::ClassInit();
    VTransferEnd::ClassInit();
    VTransferMale::ClassInit();
    MvObjectClass::BuildHierarchy();
  }
  void TearDown() override { MvObjectClass::DestroyClasses(); }
};
