// The surplus piece's body: a tube with a collar over each end, at every resolution.
#include <gtest/gtest.h>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"

namespace {

using body_test::PrismVolume;

TEST(MvCircSurplusBodyTest, BuildsAtEveryResolution) {
  // 200/160 failed at 8 (the plan preview's resolution) and 16 facets.
  const double collar = 200, tube = 160, length = 500, thickness = 10, inset = 0.0001;
  MvAcisModeler modeler;
  for (int n : {4, 8, 16, 32}) {
    ASSERT_TRUE(modeler.SetResolution(n));
    ASSERT_NO_THROW(modeler.MakeCircSurplusBody(tube, collar, length, thickness)) << n << " facets";
    const AModeler::Body& body = modeler.GetBody();
    EXPECT_TRUE(body.isValid()) << n << " facets";
    EXPECT_NEAR(body.volume(),
                PrismVolume(n, collar / 2, 2 * thickness - inset) + PrismVolume(n, tube / 2, length - inset),
                1e-6)
        << n << " facets";
    const body_test::Extents e = body_test::ExtentsOf(body);
    EXPECT_NEAR(e.min.x, -thickness + inset, 1e-9);
    EXPECT_NEAR(e.max.x, length + thickness - inset, 1e-9);
  }
}

}  // namespace
