// The rectangular bend and sharp bend: old records through both carriers, the joints on
// the centre-line arc, the angle and leg rules, and the sharp bend's faces and taps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvFileFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "filing/MvRectDim.h"
#include "products/kit/ProductKit.h"
#include "products/rectangular/RectTestFixture.h"
#include "products/rectangular/VRectBend.h"
#include "products/rectangular/VRectSharpBend.h"
#include "support/TestSupport.h"
#include "util/MvGe.h"

namespace {

constexpr double kPi = std::numbers::pi;

using RectBend = rect_test::RectProducts;

enum class Carrier { File, Dwg };

// The product as read back from what write puts through the carrier.
void ReadThrough(Carrier carrier, const std::function<void(MvFiler&)>& write, MvProduct& product) {
  if (carrier == Carrier::Dwg) {
    AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
    MvAcDwgFiler writer(&out);
    write(writer);
    const std::string bytes = out.bytes();
    AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
    MvAcDwgFiler reader(&in);
    product.InFields(&reader);
    return;
  }
  aerodux::test::TempDir dir;
  const std::string path = (dir / "bend.bin").string();
  MvFileFiler out;
  ASSERT_EQ(out.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
  write(out);
  out.Close();
  MvFileFiler in;
  ASSERT_EQ(in.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  product.InFields(&in);
}

// A bend record of that version: b 400 (a 200), d 400, length 300, e 50, a right angle,
// and from version 13 on r 80 and f 60.
std::function<void(MvFiler&)> BendRecord(int version) {
  return [version](MvFiler& filer) {
    kit::WriteProductPrefix(filer, version, {"VRectFlanged", "VRectFlanged"});
    filer.WriteItem(MvRectDim(200, 400));
    for (double value : {400.0, 300.0, 50.0, kPi / 2}) filer.WriteItem(value);
    if (version >= 13) {
      filer.WriteItem(80.0);
      filer.WriteItem(60.0);
    }
  };
}

TEST_F(RectBend, OldRecordsTakeTheTablesRadiusAndSplitTheirLengthIntoLegs) {
  struct Case {
    bool sharp;
    int version;
    double r, length, f, e;
  };
  // t = (b/2 + r) · tan(angle/2) for the bend, (b/2) · tan(angle/2) for the sharp bend.
  const Case cases[] = {{false, 12, 100, 300, 0, 50},
                        {true, 12, 100, 200, 100, 150},
                        {false, 13, 80, 300, 60, 50},
                        {true, 13, 80, 300, 60, 50}};
  for (Carrier carrier : {Carrier::File, Carrier::Dwg}) {
    for (const Case& c : cases) {
      std::unique_ptr<VRectBend> bend(c.sharp ? new VRectSharpBend : new VRectBend);
      ReadThrough(carrier, BendRecord(c.version), *bend);
      const std::string what = std::string(c.sharp ? "sharp " : "") + std::to_string(c.version) +
                               (carrier == Carrier::File ? " file" : " dwg");
      EXPECT_EQ(bend->section.GetWidth(), 400) << what;
      EXPECT_EQ(bend->section.GetHeight(), 200) << what;
      EXPECT_EQ(bend->radius, c.r) << what;
      EXPECT_NEAR(bend->length, c.length, 1e-9) << what;
      EXPECT_NEAR(bend->leg0Length, c.f, 1e-9) << what;
      EXPECT_NEAR(bend->leg1Length, c.e, 1e-9) << what;
      // The joints are placed from what was read.
      EXPECT_NEAR(bend->GetGlobalJointPosition(1).distanceTo(AcGePoint3d(200, 0, 0)), 0, 1e-9) << what;
    }
  }
}

// The joints lie on the centre-line arc of radius r + b/2 about (-r, e, 0): from (b/2, e,
// 0) turned by the angle, then f along the turned leg; the crossing point is where the
// two joint axes meet, carried by the placement.
TEST_F(RectBend, ItsJointsLieOnTheCentreLineArcAndTheirAxesMeetAtTheCrossingPoint) {
  std::mt19937 random(61);
  std::uniform_real_distribution<double> angles(0.05, kPi / 2), radii(0, 500), widths(100, 1200), legs(0, 400);
  for (int i = 0; i < 200; ++i) {
    const double angle = i == 0 ? kPi / 2 : angles(random);
    const double b = widths(random), r = radii(random), e = legs(random), f = legs(random);
    VRectBend bend;
    bend.SetData({{"a", 300}, {"b", b}, {"d", b}, {"e", e}, {"f", f}, {"angle", angle}, {"r", r}});
    // The defaults keep these sizes ("SE", legs of at least 25).
    const double e1 = std::max(e, 25.0), f1 = std::max(f, 25.0), r1 = r == 0 ? 100 : r;
    ASSERT_EQ(bend.leg1Length, e1);
    ASSERT_EQ(bend.leg0Length, f1);
    const AcGeVector3d u(-std::sin(angle), std::cos(angle), 0);
    const double arcRadius = r1 + b / 2;
    const AcGePoint3d arcEnd = AcGePoint3d(-r1, e1, 0) + AcGeVector3d(std::cos(angle), std::sin(angle), 0) * arcRadius;
    const MvSituation joint0 = bend.GetGlobalJointSituation(0);
    EXPECT_NEAR(joint0.origin.distanceTo(arcEnd + u * f1), 0, 1e-9) << angle;
    EXPECT_NEAR((joint0.xAxis - u).length(), 0, 1e-12) << angle;
    EXPECT_NEAR(bend.GetLength(), arcRadius * std::tan(angle / 2), 1e-9);

    bend.situation = MvSituation(AcGePoint3d(1000, -50, 20), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
    const MvSituation ray0 = bend.GetGlobalJointSituation(0).Opposite();
    const MvSituation ray1 = bend.GetGlobalJointSituation(1).Opposite();
    AcGePoint3d common;
    ASSERT_TRUE(MvGe::Intersection(ray0.origin, ray0.xAxis, ray1.origin, ray1.xAxis, common)) << angle;
    EXPECT_NEAR(bend.GetCrossPoint().distanceTo(common), 0, 1e-6) << angle;
    const AcGePoint3d local(b / 2, bend.GetLength() + e1, 0);
    EXPECT_NEAR(bend.GetCenter().distanceTo(AcGePoint3d(local).transformBy(bend.GetMatrix())), 0, 1e-6);
    EXPECT_EQ(bend.GetVisualCenter(), bend.GetCrossPoint());
  }
}

TEST_F(RectBend, ValueConstructorsTakeTheTablesRadiusAndThePlainQueriesAnswer) {
  VRectBend bend(200, 400, 300, VRectBend::CalcMinLength(200, 400, 300, kPi / 2), 50, kPi / 2);
  EXPECT_EQ(bend.radius, 125) << "minimum leg and bend radius of the table";
  EXPECT_EQ(bend.leg0Length, 0);
  EXPECT_NEAR(bend.GetLength(), 325, 1e-9) << "(200 + 100) · 1 + 25";
  EXPECT_EQ(bend.MaxSideLength(), 400);
  EXPECT_EQ(bend.GetRDimension().GetWidth(), 400);
  EXPECT_EQ(bend.GetDimension(), &bend.section);
  EXPECT_EQ(bend.List(), "");
  EXPECT_NEAR(VRectBend::CalcLength(0, 400, 0, 100, kPi / 2), 300, 1e-9);
  EXPECT_EQ(VRectBend::CalcLength3(0, 0, 0, 100, 250, 1), 150);
  EXPECT_FALSE(bend.CheckPoint(bend.GetGlobalJointPosition(0))) << "a bend has no walls";

  VRectSharpBend sharp(200, 400, 400, 300, 150, kPi / 2, 100, 120);
  EXPECT_NEAR(sharp.dinLeg1Length, 250, 1e-9) << "300 + 150 - 200";
  EXPECT_NEAR(sharp.dinLeg0Length, 220, 1e-9) << "300 + 120 - 200";
  EXPECT_EQ(VRectSharpBend().dinLeg1Length, 0);
  VRectBend* asBend = &sharp;
  sharp.SetData("angle", 1.2);
  EXPECT_EQ(asBend->GetAngle(), 1.2) << "the sharp bend's own angle";
}

TEST_F(RectBend, TheAngleMayExceedARightAngleByAHundredthOfARadian) {
  const struct {
    double angle;
    bool valid;
  } cases[] = {{1.5795, true}, {91 * kPi / 180, false}, {0, false}, {kPi / 2, true}};
  for (const auto& c : cases) {
    VRectBend bend;
    bend.SetData({{"a", 200}, {"b", 400}, {"d", 400}, {"e", 100}, {"f", 100}, {"angle", c.angle}, {"r", 100}});
    EXPECT_EQ(bend.GeometryOK(), c.valid) << c.angle;
  }
}

// A sharp bend of a 200, b = d 400 and legs 100 at the angle, joints placed, no defaults.
std::unique_ptr<VRectSharpBend> Sharp(double angle = kPi / 2, double d = 400, double e = 100, double f = 100) {
  auto sharp = std::make_unique<VRectSharpBend>(200, 400, d, 200 * std::tan(angle / 2), e, angle, 0, f);
  return sharp;
}

TEST_F(RectBend, ASharpBendAllowsZeroSizesButNoNegativeOnes) {
  EXPECT_TRUE(Sharp()->GeometryOK()) << "at a right angle the mitre rule is skipped";
  EXPECT_TRUE(Sharp(kPi / 2, 0)->GeometryOK());
  EXPECT_TRUE(Sharp(kPi / 2, 400, 0)->GeometryOK());
  EXPECT_TRUE(Sharp(kPi / 2, 400, 100, 0)->GeometryOK());
  EXPECT_FALSE(Sharp(kPi / 2, -1)->GeometryOK());
  EXPECT_FALSE(Sharp(kPi / 2, 400, -1)->GeometryOK());
  EXPECT_FALSE(Sharp(kPi / 2, 400, 100, -1)->GeometryOK());
  // Just beyond a right angle the outer wall of joint 0's leg, drawn back to y = 0, no
  // longer passes beyond joint 1's outer edge; a plain bend takes that angle.
  EXPECT_FALSE(Sharp(1.575)->GeometryOK());
  VRectBend bend(200, 400, 400, 0, 100, 1.575, 100, 100);
  bend.SetDefaultData();
  bend.UpdateJointStructure();
  EXPECT_TRUE(bend.GeometryOK());
}

TEST_F(RectBend, ASharpBendOffersItsEightFacesToTaps) {
  auto sharp = Sharp();
  std::vector<MvRectSide> sides;
  sharp->GetLocalSides(sides);
  ASSERT_EQ(sides.size(), 8u);
  EXPECT_NEAR(sides[0].situation.origin.distanceTo(AcGePoint3d(150, 500, 0)), 0, 1e-9) << "outer corner (400, 500)";
  EXPECT_NEAR(sides[0].length, 500, 1e-9);
  EXPECT_EQ(sides[0].width, 200);
  EXPECT_NEAR(sides[4].situation.origin.distanceTo(AcGePoint3d(150, 300, 100)), 0, 1e-9);
  EXPECT_NEAR(sides[4].length, 500, 1e-9);
  EXPECT_EQ(sides[4].width, 400);
  EXPECT_NEAR(sides[3].length, 100, 1e-9);
  // Every face's normal points out of the bend.
  const AcGeVector3d outward[] = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0},
                                  {0, 0, 1}, {0, 0, 1}, {0, 0, -1}, {0, 0, -1}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR((sides[i].situation.GetZVector().normal() - outward[i]).length(), 0, 1e-12) << i;
  }

  sharp->situation.origin = AcGePoint3d(1000, 0, 0);
  auto branch = rect_test::BranchDuct(AcGePoint3d(1100, 300, 100), AcGeVector3d(0, 0, -1));
  ASSERT_TRUE(sharp->ConnectToSide(branch.get(), 0));
  EXPECT_EQ(sharp->joints.NumberOfSoftJoints(), 1);
  EXPECT_EQ(branch->connections.size(), 1);
  EXPECT_TRUE(sharp->CheckPoint(AcGePoint3d(1000, 50, 0)) ) << "on the inner wall of joint 1's leg";
  EXPECT_FALSE(sharp->CheckPoint(AcGePoint3d(1200, 300, 0))) << "inside";
}

}  // namespace
