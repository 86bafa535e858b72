// The nozzle tube: its length, name, joint and body, and the diagram it computes from its
// sizes, pattern and flow.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TerminalTestSupport.h"
#include "product/MvChainLink.h"
#include "product/MvGraphicalChain.h"
#include "calc/MvStandardDiagram.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircMale.h"
#include "object/MvBuildAllClasses.h"
#include "products/kit/ProductKit.h"
#include "products/terminal/VCircNozzleTube.h"

namespace {

// Builds tubes straight from their constructors or from hand-made records and asks them for their
// name, joint, body, heights and diagram. The constructor leaves the diagram null. UpdateDiagram
// builds it and remembers the flow and sizes it was built for, so a later call builds again only
// when one of them or the pattern differs. Setters change only the tube, and the diagram goes on
// showing the earlier values until UpdateDiagram runs. The tests tell a kept diagram or joint from
// a new one by comparing object pointers taken before and after a step.
class VCircNozzleTubeTest : public ::testing::Test {
 protected:
  // GoogleTest runs this once, before the suite's first test, so the tests share one call.
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// The diagram must hold at least one curve. The reference points into the diagram, so fetch it
// again after an UpdateDiagram that may have built a new one.
const MvCurveData& OnlyCurve(const MvDiagram& diagram) {
  const MvDiagram::CurveMap& curves = diagram.GetCurves();
  EXPECT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves.begin()->first, 0) << "damper position 0";
  return *curves.begin()->second;
}

TEST_F(VCircNozzleTubeTest, ALengthBelow500Gives500AndLeavesTheDiagram) {
  VCircNozzleTube tube(200, 3000, "180", false);
  // The constructor builds no diagram, so without this call there would be nothing for SetLength
  // to leave alone.
  tube.UpdateDiagram();
  const MvDiagram* diagram = tube.diagram.get();
  // 300 is raised to the minimum, 500 is the limit itself and stays, and 2400 is taken as given.
  for (const auto& [given, kept] : {std::pair{300.0, 500.0}, std::pair{500.0, 500.0}, std::pair{2400.0, 2400.0}}) {
    tube.SetLength(given);
    EXPECT_EQ(tube.GetLength(), kept) << given;
  }
  EXPECT_EQ(tube.diagram.get(), diagram);
  // Index 2 is the point at 100 % of the flow.
  EXPECT_NEAR(OnlyCurve(*tube.diagram).pressureFlows[2], 78.3001, 1e-4) << "still that of 3000";
}

TEST_F(VCircNozzleTubeTest, ItsNameHoldsTheSizesThePatternsCodeAndTheFlag) {
  // The name is the prefix, diameter, pattern code, length and flag joined by hyphens. The code is
  // not the pattern's angle: "2x90" gives 290, "0" gives 90, and "45", which the pattern map below
  // does not offer, gives 0. A diameter of 159.6 is written as 160, so it is rounded and not cut
  // off.
  const struct {
    double diameter;
    const char* pattern;
    bool flag;
    const char* name;
  } cases[] = {{160, "180", true, "MNT-160-180-3000-1"},
               {160, "2x90", true, "MNT-160-290-3000-1"},
               {160, "45", true, "MNT-160-0-3000-1"},
               {160, "0", false, "MNT-160-90-3000-0"},
               {159.6, "180", false, "MNT-160-180-3000-0"}};
  for (const auto& c : cases) {
    VCircNozzleTube tube(c.diameter, 3000, c.pattern, c.flag);
    EXPECT_EQ(tube.GetDimensionName(), c.name);
  }
}

TEST_F(VCircNozzleTubeTest, ItHangsOnAWallFromAFemaleInletAtTheOrigin) {
  VCircNozzleTube tube(200, 3000, "180", false);
  tube.circJointType = VTerminal::MaleJoint;
  const auto* joint = dynamic_cast<const MvCircJoint*>(std::as_const(tube.joints)[0u]);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->GetClassName(), "VCircFemale") << "whatever the joint type";
  EXPECT_EQ(joint->dimension.GetWidth(), 200);
  EXPECT_TRUE(joint->situation.origin.isEqualTo(AcGePoint3d(0, 0, 0)));
  // The joint looks along +x while the body runs along -x, so the inlet faces away from the tube.
  EXPECT_TRUE(joint->situation.xAxis.isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(joint->situation.yAxis.isEqualTo(AcGeVector3d(0, 1, 0)));

  MvGraphicalChain chain;
  tube.GetGraphicalChain(chain);
  ASSERT_EQ(chain.GetLinks().size(), 1u);
  const auto* pipe = dynamic_cast<const MvPipeLink*>(chain.GetLinks()[0].get());
  ASSERT_NE(pipe, nullptr);
  EXPECT_EQ(pipe->diameter, 200);
  EXPECT_EQ(pipe->length, 3000);
  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(tube, low, high));
  // The length 3000 runs back from the joint at x 0, and the radius 200 / 2 = 100 bounds y and z.
  // One distance checks all three coordinates of a corner.
  EXPECT_NEAR(low.distanceTo(AcGePoint3d(-3000, -100, -100)), 0, 1e-9);
  EXPECT_NEAR(high.distanceTo(AcGePoint3d(0, 100, 100)), 0, 1e-9);

  tube.situation.origin = AcGePoint3d(0, 0, 2500);
  // The centre lies half the length behind the joint, -3000 / 2 = -1500, carried to the tube's
  // place in the world.
  EXPECT_TRUE(tube.GetCenter().isEqualTo(AcGePoint3d(-1500, 0, 2500)));
  std::vector<MvGrip> grips;
  tube.GetGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].name, "Connection");
  EXPECT_TRUE(grips[0].point.isEqualTo(AcGePoint3d(0, 0, 2500)));
  // GetHeight adds the origin's z to the local height: 2500 + 100 = 2600. GetLocalHeight leaves
  // the origin out.
  EXPECT_EQ(tube.GetHeight(VTerminal::HeightTop), 2600);
  EXPECT_EQ(tube.GetLocalHeight(VTerminal::HeightBottom, VTerminal::PlacementFloor), -100);
  EXPECT_EQ(tube.GetLocalHeight(VTerminal::HeightMiddle), 0);
  int defaultPlacement = 0, allowed = 0;
  tube.GetPlacementParams(defaultPlacement, allowed);
  EXPECT_EQ(defaultPlacement, VTerminal::PlacementWall);
  EXPECT_EQ(allowed, VTerminal::PlacementWall);
  // The current placement is answered apart from the allowed ones: it says ceiling although only
  // the wall is allowed.
  EXPECT_EQ(tube.GetCurrentPlacement(), VTerminal::PlacementCeiling);
}

TEST_F(VCircNozzleTubeTest, AStillTubeGetsTheDiagramOfItsNominalFlow) {
  VCircNozzleTube tube(200, 3000, "180", false);
  ASSERT_EQ(tube.diagram, nullptr) << "the constructor builds none";
  tube.UpdateDiagram();
  ASSERT_NE(tube.diagram, nullptr);
  EXPECT_EQ(tube.diagram->IsKindOf(), MvDef::eStandardDiagram);
  EXPECT_FALSE(tube.diagram->HasClosedCurve());
  const MvCurveData& curve = OnlyCurve(*tube.diagram);
  // Each flow lies 0.0001 above its share of the nominal one: 0.8 * 78.3 = 62.64 becomes 62.6401.
  const std::vector<double> flows = {62.6401, 70.4701, 78.3001, 86.1301};  // 80 to 110 % of 78.3
  ASSERT_EQ(curve.pressureFlows.size(), 4u);
  ASSERT_EQ(curve.soundFlows.size(), 4u);
  for (std::size_t i = 0; i < flows.size(); ++i) {
    EXPECT_NEAR(curve.pressureFlows[i], flows[i], 1e-4) << i;
    EXPECT_EQ(curve.soundFlows[i], curve.pressureFlows[i]) << i;
  }
  EXPECT_NEAR(curve.pressures[2], 52.88, 0.005);
  EXPECT_NEAR(curve.soundLevels[2], 30.98, 0.005);
  EXPECT_NEAR(curve.pressures[0], 33.84, 0.005);
  EXPECT_NEAR(curve.soundLevels[0], 22.82, 0.005);
  // The pressures follow k * flow^n: 0.0086245 * 78.3001^2 is about 52.88. With n = 2, 80 % of the
  // flow gives 0.64 of that, the 33.84 above.
  EXPECT_NEAR(curve.n, 2, 1e-9);
  EXPECT_NEAR(curve.k, 0.0086245, 1e-7);
  // The tube's own flow of 0 is remembered, not the nominal flow used in its place. The next
  // update therefore finds the flow unchanged and keeps the diagram.
  EXPECT_EQ(tube.diagramFlow, 0);

  const MvDiagram* built = tube.diagram.get();
  tube.UpdateDiagram();
  EXPECT_EQ(tube.diagram.get(), built) << "still at flow 0";
}

TEST_F(VCircNozzleTubeTest, TheCorrectionFactorsGoByTheDiameter) {
  // A row holds up to and including its upper diameter: 200 still takes the first row and 200.5
  // the second, 400 the fourth and 401 the fifth.
  const struct {
    double diameter;
    MvSoundArray factors;
  } cases[] = {{200, MvSoundArray(-3, -7, 0, 1, -6, -15, -21, -27)},
               {200.5, MvSoundArray(0, -5, 1, -1, -5, -11, -18, -22)},
               {315, MvSoundArray(4, 1, 2, -2, -4, -11, -16, -19)},
               {400, MvSoundArray(3, -1, -1, -3, -4, -9, -14, -17)},
               {401, MvSoundArray(8, 4, 0, -3, -4, -9, -16, -14)}};
  for (const auto& c : cases) {
    VCircNozzleTube tube(c.diameter, 3000, "180", false);
    tube.UpdateDiagram();
    ASSERT_NE(tube.diagram, nullptr);
    for (int band = 0; band < MvSoundArray::kBandCount; ++band)
      EXPECT_EQ(tube.diagram->GetCorrFactors().GetAt(band), c.factors.GetAt(band)) << c.diameter << " " << band;
  }
}

TEST_F(VCircNozzleTubeTest, ANewFlowOrANewSizeBuildsTheDiagramAgain) {
  VCircNozzleTube tube(200, 3000, "180", false);
  // A flow of the tube's own takes the place of the nominal one, with the same steps of 80 to 110
  // % and the same 0.0001 on top.
  tube.flow = 100;
  tube.UpdateDiagram();
  const std::vector<double> flows = {80.0001, 90.0001, 100.0001, 110.0001};
  for (std::size_t i = 0; i < flows.size(); ++i)
    EXPECT_NEAR(OnlyCurve(*tube.diagram).pressureFlows[i], flows[i], 1e-9) << i;
  EXPECT_EQ(tube.diagramFlow, 100);

  const MvDiagram* built = tube.diagram.get();
  tube.UpdateDiagram();
  EXPECT_EQ(tube.diagram.get(), built) << "the same flow and sizes";
  // The flow stays 100, so only the changed diameter can cause the new build.
  tube.SetData("diameter", 250);
  tube.UpdateDiagram();
  EXPECT_NE(tube.diagram.get(), built) << "a resized tube at the same flow";
  // The row of 200 begins with -3, so a 0 shows that the factors were chosen again for the new
  // diameter.
  EXPECT_EQ(tube.diagram->GetCorrFactors().GetAt(0), 0) << "the row of 250";
  // Taken again, so that the next comparison sees the change of pattern alone.
  built = tube.diagram.get();
  // The field is assigned directly, with no setter to report the change, so UpdateDiagram has to
  // notice it by itself.
  tube.flowPattern = "300";
  tube.UpdateDiagram();
  EXPECT_NE(tube.diagram.get(), built) << "another pattern";

  // Sizes the laws cannot take build nothing.
  for (const char* name : {"diameter", "length"}) {
    VCircNozzleTube sized(200, 3000, "180", false);
    sized.UpdateDiagram();
    built = sized.diagram.get();
    // A zero size keeps the earlier diagram instead of clearing it. A tube that never had one, as
    // below, stays without.
    sized.SetData(name, 0);
    sized.UpdateDiagram();
    EXPECT_EQ(sized.diagram.get(), built) << name;
  }
  VCircNozzleTube empty;
  empty.UpdateDiagram();
  EXPECT_EQ(empty.diagram, nullptr) << "no sizes";
}

TEST_F(VCircNozzleTubeTest, APatternMapKeepsItsOwnValues) {
  // The value 45 is planted under a key the tube also offers. It has to survive, so the call may
  // add missing keys but not overwrite present ones.
  std::map<std::string, int> patterns{{"90", 45}};
  VCircNozzleTube().GetFlowPatternMap(patterns);
  const std::map<std::string, int> expected{{"300", 300}, {"270", 270}, {"180", 180},
                                            {"90", 45},   {"2x90", 180}, {"0", 90}};
  EXPECT_EQ(patterns, expected);
}

// After the terminal part: the diameter, length, pattern, flag and joint type.
TEST_F(VCircNozzleTubeTest, ItsRecordEndsWithTheJointTypeAndKeepsTheDiagramItHolds) {
  VCircNozzleTube tube(200, 3000, "2x90", true);
  tube.circJointType = VTerminal::FemaleJoint;
  // Items are filed by position, so a reader has to take them in this same order. The closing 1 is
  // the female joint type.
  EXPECT_EQ(terminal_test::ItemsAfterProductPart(tube),
            terminal_test::TerminalPartOf(600) + kit::DwgDoubles({200, 3000}) + kit::DwgText("2x90") +
                kit::DwgBool(true) + kit::DwgInt(1));

  // A diagram read with the tube counts as built for its sizes: marked, it stays so.
  tube.UpdateDiagram();
  // No row of the factor table holds these values. Finding 8 in the last band after reading proves
  // that the diagram came from the record and was not computed.
  tube.diagram->SetCorrFactors(MvSoundArray(1, 2, 3, 4, 5, 6, 7, 8));
  const std::unique_ptr<MvProduct> read =
      terminal_test::ReadDwgRecord("VCircNozzleTube", terminal_test::DwgRecord(tube));
  auto* back = dynamic_cast<VCircNozzleTube*>(read.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->circJointType, VTerminal::FemaleJoint);
  ASSERT_NE(back->diagram, nullptr);
  EXPECT_EQ(back->diagram->GetCorrFactors().GetAt(7), 8);
  // The new length no longer matches the sizes the read diagram counts as built for, so the update
  // replaces it and the marker gives way to -27, the last factor of the row of 200.
  back->SetLength(2400);
  back->UpdateDiagram();
  EXPECT_EQ(back->diagram->GetCorrFactors().GetAt(7), -27) << "the shorter tube's own";
}

// A record of the version filing a joint of the class from version 12 on.
std::string TubeRecord(int version, const char* joint) {
  // The sizes differ from the 160 by 1000 of the tubes that read this record, so a joint width of
  // 200 shows that the joint was fitted to the sizes read.
  return terminal_test::RecordOf(version, {joint},
                                 terminal_test::TerminalPartOf(version) + kit::DwgDoubles({200, 3000}) +
                                     kit::DwgText("180") + kit::DwgBool(false) + kit::DwgInt(0));
}

TEST_F(VCircNozzleTubeTest, AnOldRecordGetsANewFemaleJointANewerOneKeepsItsJoint) {
  VCircNozzleTube old(160, 1000, "90", false);
  // A male joint is put in first. The female one found after reading can then only have been made
  // by the reading.
  ASSERT_TRUE(old.joints.Replace(0, new VCircMale));
  terminal_test::ReadDwgRecordInto(old, TubeRecord(11, "VCircFemale"));
  EXPECT_EQ(std::as_const(old.joints)[0u]->GetClassName(), "VCircFemale") << "made again";
  ASSERT_NE(old.diagram, nullptr) << "reading builds the diagram";

  VCircNozzleTube current(160, 1000, "90", false);
  // Taken before reading, to tell a joint object that is reused from an equal one made anew.
  const MvJoint* held = std::as_const(current.joints)[0u];
  terminal_test::ReadDwgRecordInto(current, TubeRecord(12, "VCircFemale"));
  const auto* kept = dynamic_cast<const MvCircJoint*>(std::as_const(current.joints)[0u]);
  EXPECT_EQ(kept, held) << "the same joint object";
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->dimension.GetWidth(), 200) << "placed again";

  VCircNozzleTube male(160, 1000, "90", false);
  // The tube itself makes female joints, but from version 12 on the kind filed in the record wins.
  terminal_test::ReadDwgRecordInto(male, TubeRecord(12, "VCircMale"));
  EXPECT_EQ(std::as_const(male.joints)[0u]->GetClassName(), "VCircMale") << "the record's joint kind";
}

}  // namespace
