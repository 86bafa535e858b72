/*
 * Builds products with hand-placed joints, lets MvProductBuilder turn rectangular and flat-oval
 * joints into flanged ones or back, and compares class names, geometry and object identity with
 * what is expected. The fixture empties the product's joints before each test, Put fills it again,
 * and Kinds reduces the result to a list of class names. The Italian rule needs another country
 * setting, so one test prepares an install folder and starts a DISABLED_ test of the same fixture
 * in a child process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueTestProducts.h"
#include "joint/VFlatOvalEnd.h"
#include "joint/VFlatOvalFemale.h"
#include "product/VFlatOvalFlanged.h"
#include "joint/VFlatOvalMale.h"
#include "product/VRectFlanged.h"
#include "joint/VRectGrasp.h"
#include "joint/VRectSlipEnd.h"
#include "joint/VUnconnectableRectJoint.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"

namespace {

// Places joint at index of the product, at an origin of its own and with a section.
template <class Joint>
Joint* Put(MvProduct& product, int index, double height, double width, bool hard = true) {
  auto* joint = new Joint();
  joint->hard = hard;
  // The x origin encodes the index, 1 for joint 0 and 11 for joint 1, so a conversion that loses a
  // position or swaps two joints shows up in the checks.
  joint->situation.origin = AcGePoint3d(10.0 * index + 1, 2, 3);
  joint->dimension.Set(height, width);
  // Replace is tried first and Insert only runs when it reports failure, so a second Put at the
  // same index swaps the joint there instead of adding one.
  if (!product.joints.Replace(index, joint)) product.joints.Insert(joint, index);
  return joint;
}

std::vector<std::string> Kinds(const MvProduct& product) {
  std::vector<std::string> kinds;
  // The index is dropped: the list shows the kinds in entry order, but a gap between indices would
  // not be visible.
  for (const auto& [index, joint] : product.joints.GetEntries()) kinds.push_back(joint->IsA()->GetName());
  return kinds;
}

class FlangeConversionTest : public CatalogueProductTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, so that joints it may have placed are purged as well and
    // each test counts from index 0.
    CatalogueProductTest::SetUp();
    product.joints.PurgeAll();
  }
  TestCatProduct product;
  // Initialised when the fixture is constructed, before SetUp, and constant afterwards; the tests
  // express widths relative to it instead of repeating a number.
  const double limit = proportions.Values().foFlangeLimit;
};

TEST_F(FlangeConversionTest, PlainHardRectangularJointsBecomeFlangedInPlace) {
  Put<VRectSlipEnd>(product, 0, 300, 500);
  Put<VRectSlipEnd>(product, 1, 200, 400);
  // Under this rule the two slip ends must stay as they are; the same product is then converted
  // under the plain rule.
  MvProductBuilder::HandleRectJoints(&product, MvProductBuilder::FlangedRectJoint);
  EXPECT_EQ(Kinds(product), (std::vector<std::string>{"VRectSlipEnd", "VRectSlipEnd"}));

  // Both counters start again at zero so that only the second call is measured.
  product.defaultDataCalls = product.jointRebuilds = 0;
  MvProductBuilder::HandleRectJoints(&product, MvProductBuilder::PlainRectJoint);
  ASSERT_EQ(Kinds(product), (std::vector<std::string>{"VRectFlanged", "VRectFlanged"}));
  // The product is completed after each replacement and its joints rebuilt once more.
  EXPECT_EQ(product.defaultDataCalls, 2);
  EXPECT_EQ(product.jointRebuilds, 3);
  for (const int index : {0, 1}) {
    const auto* flanged = VRectFlanged::Cast(product.joints[static_cast<unsigned int>(index)]);
    EXPECT_EQ(flanged->situation.origin.x, 10.0 * index + 1);
    EXPECT_EQ(flanged->situation.origin.y, 2);
    EXPECT_EQ(flanged->dimension.GetHeight(), index == 0 ? 300 : 200);
    EXPECT_EQ(flanged->dimension.GetWidth(), index == 0 ? 500 : 400);
  }
  // Flanged joints stay as they are under every rule.
  const MvJoint* first = product.joints[0];
  // The pointer is compared, not just the class name, since replacing a flanged joint by an equal
  // new one would also break callers holding the old one.
  MvProductBuilder::HandleRectJoints(&product, MvProductBuilder::AnyRectJoint);
  EXPECT_EQ(product.joints[0], first);
}

TEST_F(FlangeConversionTest, GraspUnconnectableSoftAndOtherJointsAreNeverConverted) {
  Put<VRectGrasp>(product, 0, 300, 500);
  Put<VUnconnectableRectJoint>(product, 1, 300, 500);
  // The only difference from the joints converted in the test above is hard = false, which is
  // enough to keep it from being replaced.
  Put<VRectSlipEnd>(product, 2, 300, 500, false);
  Put<VFlatOvalMale>(product, 3, 100, 400);
  product.joints.Insert(new VCircMale(), 4);
  const std::vector<std::string> before = Kinds(product);
  for (const auto rule : {MvProductBuilder::AnyRectJoint, MvProductBuilder::PlainRectJoint,
                          static_cast<MvProductBuilder::RectJointConstraints>(7)})
    MvProductBuilder::HandleRectJoints(&product, rule);
  EXPECT_EQ(Kinds(product), before);
  // This replaces the soft slip end by a hard one, which the plain rule would convert. The rule
  // value 7 must still leave it alone, so an unexpected value means no conversion and not a
  // default one.
  Put<VRectSlipEnd>(product, 2, 300, 500);
  MvProductBuilder::HandleRectJoints(&product, static_cast<MvProductBuilder::RectJointConstraints>(7));
  EXPECT_EQ(Kinds(product), before);
}

TEST_F(FlangeConversionTest, FlatOvalJointsAreFlangedAboveTheLimitOnly) {
  // The limit itself is not yet above the limit: joint 0 stays a male joint, while 0.1 more makes
  // joint 1 flanged. Joint 3 is far wider but of an end kind, which is not converted at all.
  Put<VFlatOvalMale>(product, 0, 100, limit);
  Put<VFlatOvalFemale>(product, 1, 100, limit + 0.1);
  Put<VFlatOvalMale>(product, 2, 100, limit + 100);
  Put<VFlatOvalEnd>(product, 3, 100, limit + 100);
  // The single-joint form is tried on index 1 first; the call for the whole product further down
  // then meets a joint that is already flanged and must keep that very object.
  MvProductBuilder::HandleFlatOvalJoint(&product, 1);
  const auto* flanged = VFlatOvalFlanged::Cast(product.joints[1]);
  ASSERT_NE(flanged, nullptr);
  EXPECT_EQ(flanged->situation.origin.x, 11);
  EXPECT_EQ(flanged->dimension.GetWidth(), limit + 0.1);
  EXPECT_EQ(flanged->dimension.GetHeight(), 100);

  MvProductBuilder::HandleFlatOvalJoints(&product);
  EXPECT_EQ(Kinds(product),
            (std::vector<std::string>{"VFlatOvalMale", "VFlatOvalFlanged", "VFlatOvalFlanged", "VFlatOvalEnd"}));
  EXPECT_EQ(product.joints[1], flanged);

  // A second run changes nothing, not even the objects.
  std::vector<const MvJoint*> objects;
  for (const auto& [index, joint] : product.joints.GetEntries()) objects.push_back(joint);
  MvProductBuilder::HandleFlatOvalJoints(&product);
  std::vector<const MvJoint*> again;
  for (const auto& [index, joint] : product.joints.GetEntries()) again.push_back(joint);
  EXPECT_EQ(again, objects);

  // Narrowed below the limit, the flanged joints return to their former kinds.
  for (const unsigned int index : {1u, 2u}) VFlatOvalFlanged::Cast(product.joints[index])->dimension.Set(100, limit);
  // A width equal to the limit is enough to undo the flange. Joint 1 returns to female and joint 2
  // to male, so the kind has to be remembered for each joint when it is converted.
  MvProductBuilder::HandleFlatOvalJoints(&product);
  EXPECT_EQ(Kinds(product),
            (std::vector<std::string>{"VFlatOvalMale", "VFlatOvalFemale", "VFlatOvalMale", "VFlatOvalEnd"}));
  EXPECT_EQ(product.joints[1]->situation.origin.x, 11);
}

TEST_F(FlangeConversionTest, AFlangedJointWithoutFormerKindStaysAndSoftJointsAreLeft) {
  // Placed directly as flanged, without SetOriginalJointClass, so there is no kind to go back to.
  // It stays flanged although it is 50 below the limit.
  Put<VFlatOvalFlanged>(product, 0, 100, limit - 50);
  Put<VFlatOvalMale>(product, 1, 100, limit + 100, false);
  MvProductBuilder::HandleFlatOvalJoints(&product);
  EXPECT_EQ(Kinds(product), (std::vector<std::string>{"VFlatOvalFlanged", "VFlatOvalMale"}));
  VFlatOvalFlanged::Cast(product.joints[0])->dimension.Set(100, limit + 100);
  MvProductBuilder::HandleFlatOvalJoints(&product);
  EXPECT_EQ(Kinds(product), (std::vector<std::string>{"VFlatOvalFlanged", "VFlatOvalMale"}));
}

// The country is read once per process: the Italian rule runs in a child process.
TEST(FlatOvalFlangesInItaly, RunInAChild) {
  // The folder and the environment entry are scoped objects and must outlive RunChildTest, because
  // the child reads its country from them.
  aerodux::test::TempDir install("install");
  aerodux::test::WriteFileBytes(install / "Application.txt", "IT\r\n");
  aerodux::test::ScopedEnv folder("CADHOST_INSTALL", install.path().string());
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("FlangeConversionTest.DISABLED_InItalyNoJointIsFlanged", &output)) << output;
}

TEST_F(FlangeConversionTest, DISABLED_InItalyNoJointIsFlanged) {
  // Stops here when the test is started by hand under another country, where the expectations
  // below would not apply.
  ASSERT_EQ(MvRegUnits::GetCountryName(), "IT");
  Put<VFlatOvalMale>(product, 0, 100, limit + 100);
  auto* flanged = Put<VFlatOvalFlanged>(product, 1, 100, limit + 100);
  // Supplies the former kind that the test above leaves out. In Italy the joint goes back to it
  // even at 100 above the limit, and the wide male joints are not flanged either.
  flanged->SetOriginalJointClass("VFlatOvalFemale");
  Put<VFlatOvalMale>(product, 2, 100, limit + 100, false);
  MvProductBuilder::HandleFlatOvalJoints(&product);
  EXPECT_EQ(Kinds(product), (std::vector<std::string>{"VFlatOvalMale", "VFlatOvalFemale", "VFlatOvalMale"}));
}

}  // namespace
