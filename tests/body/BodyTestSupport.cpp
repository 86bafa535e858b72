/*
 * Builds bodies with the modeler and checks their size, volume and shells for the body tests.
 * Comparison goes by volume and extents, not by faces or vertices. The test product classes
 * defined here have to be registered through RegisterClasses before tests use them.
 */
#include "BodyTestSupport.h"

#include <gtest/gtest.h>

#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"

MV_DEFINE_CLASS(BodyTestProduct, "BodyTestProduct", "VProduct")
MV_DEFINE_CLASS(BodyTestTerminal, "BodyTestTerminal", "VTerminal")
MV_DEFINE_CLASS(BodyTestPlenum, "BodyTestPlenum", "VPlenumChamber")
MV_DEFINE_CLASS(BodyTestRectBranch, "BodyTestRectBranch", "VRectBranch")
MV_DEFINE_CLASS(BodyTestFireDamper, "BodyTestFireDamper", "VRectFireDamper")

namespace body_test {

void ExpectExtents(const AModeler::Body& body, AModeler::Point3d min, AModeler::Point3d max, double tol) {
  const Extents e = ExtentsOf(body);
  EXPECT_NEAR(e.min.x, min.x, tol);
  EXPECT_NEAR(e.min.y, min.y, tol);
  EXPECT_NEAR(e.min.z, min.z, tol);
  EXPECT_NEAR(e.max.x, max.x, tol);
  EXPECT_NEAR(e.max.y, max.y, tol);
  EXPECT_NEAR(e.max.z, max.z, tol);
}

void ExpectSameBody(const AModeler::Body& actual, const AModeler::Body& expected, const std::string& what) {
  // Stops here on a null reference body, which would give nothing to compare with.
  ASSERT_FALSE(expected.isNull()) << what;
  // The volume tolerance is relative, 1e-6 for a volume of 1000, while the extents below use a
  // fixed 1e-9.
  EXPECT_NEAR(actual.volume(), expected.volume(), 1e-9 * std::fabs(expected.volume())) << what;
  const Extents a = ExtentsOf(actual), e = ExtentsOf(expected);
  for (const auto& [got, want] : {std::pair{a.min, e.min}, std::pair{a.max, e.max}}) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
    EXPECT_NEAR(got.z, want.z, 1e-9) << what;
  }
}

AModeler::Body BuiltBy(int resolution, double sizeOffset, const std::function<void(MvAcisModeler&)>& build) {
  MvAcisModeler modeler;
  // Both settings are in place before the callback builds anything.
  modeler.SetResolution(resolution);
  modeler.sizeOffset = sizeOffset;
  build(modeler);
  return modeler.GetBody();
}

void ExpectEachShell(MvAcisModeler& modeler, MvProduct* product, const std::string& what,
                     const std::function<void(const AModeler::Body& solid, const AModeler::Body& shell)>& check) {
  // Each solid mode is paired with the shell mode that belongs to it.
  for (auto [solid, shell] : {std::pair{MvAcisModeler::kPlain, MvAcisModeler::kShell},
                              std::pair{MvAcisModeler::kInsulated, MvAcisModeler::kInsulatedShell}}) {
    SCOPED_TRACE(what + " mode " + std::to_string(shell));
    ASSERT_TRUE(modeler.MakeProductBody(product, solid, 0, false, false));
    // Kept in its own variable because the shell build below reuses the same modeler.
    const AModeler::Body outer = modeler.GetBody();
    bool built = false;
    // If the call throws, built stays false, so the loop reports the missing shell and still goes
    // on to the next pair. A failed solid above ends the whole function instead.
    EXPECT_NO_THROW(built = modeler.MakeProductBody(product, shell, 0, false, false));
    if (!built) {
      ADD_FAILURE() << "no shell";
      continue;
    }
    EXPECT_TRUE(modeler.GetBody().isValid());
    check(outer, modeler.GetBody());
  }
}

void RegisterClasses() {
  MvBuildAllClasses();
  BodyTestProduct::ClassInit();
  BodyTestTerminal::ClassInit();
  BodyTestPlenum::ClassInit();
  BodyTestRectBranch::ClassInit();
  BodyTestFireDamper::ClassInit();
  // Runs last so that the test classes are included in the hierarchy.
  MvObjectClass::BuildHierarchy();
}

}  // namespace body_test
