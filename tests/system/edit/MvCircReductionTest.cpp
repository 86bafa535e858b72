// The chains of circular reducers through the test catalogue: which reducers, in which
// joint groups, with straight pieces where two ends of one gender would meet, and where
// a chain stops short.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "selector/MvSelector.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"
#include "joint/VPipeEnd.h"
#include "product/VRectFlanged.h"
#include "joint/VTransferEnd.h"
#include "joint/VTransferMale.h"
#include "product/MvProduct.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemResolver.h"

namespace {

using aerodux::test::SystemWorkspace;
using Names = std::vector<std::string>;

template <class J>
std::unique_ptr<J> Joint(double diameter) {
  auto joint = std::make_unique<J>();
  joint->dimension.Set(diameter);
  return joint;
}

class CircReduction : public ::testing::Test {
 protected:
  ~CircReduction() override { Release(); }

  // The chain's products by their size texts (a catalogue size, or a pipe product's).
  Names Chain() const {
    Names names;
    for (MvProduct* product : chain) names.push_back(product->productSizeName);
    return names;
  }
  std::string JointKinds(std::size_t position) const {
    std::string kinds;
    for (const auto& [index, joint] : chain.at(position)->joints.GetEntries()) kinds += joint->GetClassName() + " ";
    return kinds;
  }
  template <class Big, class Small>
  bool Reduce(double big, double small, bool eccentric = false) {
    Release();
    const auto bigJoint = Joint<Big>(big);
    const auto smallJoint = Joint<Small>(small);
    MvSelector* selector = workspace.Selector();
    return eccentric ? MvSystemResolver::GetCircExcReduction(bigJoint.get(), smallJoint.get(), selector, chain)
                     : MvSystemResolver::GetCircReduction(bigJoint.get(), smallJoint.get(), selector, chain, false);
  }
  void Release() {
    for (MvProduct* product : chain) delete product;
    chain.clear();
  }
  // Every straight of the chain is as short as it can be.
  void ExpectShortStraights() const {
    for (MvProduct* product : chain) {
      if (product->GetClassName() == "VCircStraight") {
        EXPECT_EQ(product->GetLength(), product->MinLength());
      }
    }
  }

  SystemWorkspace workspace;
  std::vector<MvProduct*> chain;
};

TEST_F(CircReduction, AFemaleEndTakesAMaleMaleReducerForTheFirstStepAndFemaleMaleOnesAfter) {
  ASSERT_TRUE((Reduce<VCircFemale, VCircFemale>(250, 200)));
  EXPECT_EQ(Chain(), (Names{"AXR 250-200"}));

  ASSERT_TRUE((Reduce<VCircFemale, VCircFemale>(250, 125)));
  EXPECT_EQ(Chain(), (Names{"AXR 250-200", "AXRFM 200-160", "AXRFM 160-125"}));
  EXPECT_EQ(JointKinds(0), "VCircMale VCircMale ");
  EXPECT_EQ(JointKinds(1), "VCircFemale VCircMale ");

  ASSERT_TRUE((Reduce<VCircFemale, VCircFemale>(250, 125, true)));
  EXPECT_EQ(Chain(), (Names{"AXER 250-200", "AXERF 200-160", "AXERF 160-125"}));
  EXPECT_EQ(chain[0]->GetClassName(), "VCircExcReducer");
}

// No female-male reducer 250-200: a straight of 250 (female ends) and the male-male one.
TEST_F(CircReduction, AMaleEndWithoutAFemaleMaleStepTakesAStraightAndAMaleMaleReducer) {
  for (bool eccentric : {false, true}) {
    SCOPED_TRACE(eccentric ? "eccentric" : "concentric");
    ASSERT_TRUE((Reduce<VCircMale, VCircFemale>(250, 200, eccentric)));
    EXPECT_EQ(Chain(), (Names{"SR-250", eccentric ? "AXER 250-200" : "AXR 250-200"}));
    ExpectShortStraights();
  }
  // A female-male step, then the missing one as a straight and a male-male reducer.
  ASSERT_TRUE((Reduce<VCircMale, VCircFemale>(315, 200)));
  EXPECT_EQ(Chain(), (Names{"AXRFM 315-250", "SR-250", "AXR 250-200"}));
  ExpectShortStraights();
}

TEST_F(CircReduction, AMaleSmallEndGetsAStraightOfItsDiameter) {
  for (bool eccentric : {false, true}) {
    ASSERT_TRUE((Reduce<VCircFemale, VCircMale>(250, 200, eccentric)));
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(Chain().back(), "SR-200");
    ExpectShortStraights();
  }
}

// A male-male reducer that reaches the small end in one step wins over a female-male
// one that stops short.
TEST_F(CircReduction, AMaleMaleReducerThatReachesWinsOverAFemaleMaleOneThatStopsShort) {
  workspace.Selector()->SetCurrent("Odd");
  ASSERT_TRUE((Reduce<VCircMale, VCircFemale>(400, 250)));
  EXPECT_EQ(Chain(), (Names{"ODS-400", "ODR 400-250"}));
}

TEST_F(CircReduction, AReducerBelowTheSmallEndIsNotUsable) {
  workspace.Selector()->SetCurrent("Odd");
  EXPECT_FALSE((Reduce<VCircFemale, VCircFemale>(250, 200)));
  EXPECT_TRUE(chain.empty());
}

// The series offers no reducer from 315: asked for one, it gives the next larger, which
// leads nowhere. The concentric loop appends it once and stops; the eccentric one stops
// without it.
TEST_F(CircReduction, AReducerThatDoesNotGoDownEndsTheLoop) {
  workspace.Selector()->SetCurrent("Odd");
  ASSERT_TRUE((Reduce<VCircFemale, VCircFemale>(400, 300)));
  EXPECT_EQ(Chain(), (Names{"ODR 400-315", "ODS-315", "ODR 400-315"}));
  workspace.Selector()->SetCurrent("Odd");
  ASSERT_TRUE((Reduce<VCircFemale, VCircFemale>(400, 300, true)));
  EXPECT_EQ(Chain(), (Names{"ODER 400-315"}));
}

TEST_F(CircReduction, ATransferEndKeepsItsJointGroupAndHasNoEccentricChain) {
  ASSERT_TRUE((Reduce<VTransferEnd, VTransferMale>(250, 160)));
  EXPECT_EQ(Chain(), (Names{"TRR 250-200", "TRR 200-160"}));
  ASSERT_TRUE((Reduce<VTransferEnd, VCircFemale>(250, 160)));
  EXPECT_EQ(Chain(), (Names{"TRRC 250-200", "TRRC 200-160"}));
  EXPECT_EQ(JointKinds(1), "VTransferEnd VCircEnd ");
  EXPECT_FALSE((Reduce<VTransferEnd, VTransferEnd>(250, 160, true)));
  EXPECT_TRUE(chain.empty());
}

// Pipe ends are of none of the kinds the chain knows: the reducer asked without a joint
// group, sized against the system's pipe series, is the chain.
TEST_F(CircReduction, APipeSystemTakesItsReducerAsItComes) {
  workspace.Settings().currentSystemName = aerodux::test::kPipingSystem;
  ASSERT_TRUE((Reduce<VPipeEnd, VPipeEnd>(50, 32)));
  ASSERT_EQ(Chain(), (Names{"50-32"}));
  EXPECT_EQ(chain[0]->GetClassName(), "VCircReducer");
  EXPECT_EQ(JointKinds(0), "VPipeEnd VPipeEnd ");
  EXPECT_FALSE((Reduce<VPipeEnd, VPipeEnd>(50, 32, true)));

  workspace.Settings().currentSystemName = aerodux::test::kVentilationSystem;
  EXPECT_FALSE((Reduce<VPipeEnd, VPipeEnd>(250, 200))) << "no reducer without a pipe system";
}

TEST_F(CircReduction, BothJointsMustBeCircular) {
  const auto circular = Joint<VCircFemale>(250);
  VRectFlanged rectangular;
  rectangular.dimension.Set(200, 200);
  MvSelector* selector = workspace.Selector();
  EXPECT_FALSE(MvSystemResolver::GetCircReduction(circular.get(), &rectangular, selector, chain, false));
  EXPECT_FALSE(MvSystemResolver::GetCircExcReduction(&rectangular, circular.get(), selector, chain));
  EXPECT_TRUE(chain.empty());
}

}  // namespace
