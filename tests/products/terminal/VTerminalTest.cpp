// The terminal base: its record at every layout a drawing may hold, and the mounting
// protocol (turning to a placement, heights by location and placement).
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "TerminalTestSupport.h"
#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "object/MvBuildAllClasses.h"
#include "products/kit/ProductKit.h"
#include "products/terminal/VCircFlowPoint.h"
#include "products/terminal/VEccSuctionHead.h"
#include "products/terminal/VRectFlowPoint.h"
#include "products/terminal/VTerminal.h"
#include "products/terminal/VTerminalCombination.h"
#include "settings/MvRegUnits.h"

namespace {

// Checks the terminal base on three sides: what it files and reads at different record versions,
// how it turns and sets heights, and what its listing prints. Record tests put the expected bytes
// together from the product part, the flow controller's part and the terminal's items, in that
// order, and then read them or compare them with what a terminal writes. Mounting tests use a
// small subclass whose local heights show which overload was called. The listing test depends on
// the global flow unit, which a guard object sets and puts back.
class VTerminalTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite; reading a record back by class name needs the
  // classes registered.
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// Eight different values, so a band read into the wrong place shows up. BandItems has to list the
// same numbers in the same order.
const MvSoundArray kBands(50, 48, 45, 42, 40, 38, 35, 30);

std::string BandItems() { return kit::DwgDoubles({50, 48, 45, 42, 40, 38, 35, 30}); }

// A terminal record of the version: the product part, the flow controller's fields of
// that version at their defaults, then the terminal items given.
std::string RecordOf(int version, const std::string& terminalItems) {
  // The flow controller's part has to come first and match the version, or the terminal's items
  // would be read from the wrong offset.
  return terminal_test::RecordOf(version, {}, terminal_test::FlowControlerPartOf(version) + terminalItems);
}

TEST_F(VTerminalTest, OlderRecordsGetTheirLimitFromTheirBandsAndTheCategoryOther) {
  const std::string limit = kit::DwgInt(MvSoundConstraint::eNC) + kit::DwgDoubles({30});
  // Each row adds what its version files: bands at 8, the factor at 12, the limit at 13, the
  // category at 403. Where no limit is filed, it becomes a dB(A) limit equal to the level of the
  // bands that were read.
  const struct {
    int version;
    std::string items;
    MvSoundArray bands;
    double kFactor;
    int limitType;
    double limitValue;
    const char* category;
  } cases[] = {
      // Nothing of the terminal: the limit is the dB(A) of silent bands.
      {2, "", MvSoundArray(), 0, MvSoundConstraint::eDBA, MvSoundArray().dBA(), "Other"},
      {8, BandItems(), kBands, 0, MvSoundConstraint::eDBA, kBands.dBA(), "Other"},
      {12, BandItems() + kit::DwgDoubles({2.5}), kBands, 2.5, MvSoundConstraint::eDBA, kBands.dBA(), "Other"},
      {13, BandItems() + kit::DwgDoubles({2.5}) + limit, kBands, 2.5, MvSoundConstraint::eNC, 30, "Other"},
      {402, BandItems() + kit::DwgDoubles({2.5}) + limit, kBands, 2.5, MvSoundConstraint::eNC, 30, "Other"},
      {403, BandItems() + kit::DwgDoubles({2.5}) + limit + kit::DwgText(""), kBands, 2.5, MvSoundConstraint::eNC, 30,
       ""},
      {600, BandItems() + kit::DwgDoubles({2.5}) + limit + kit::DwgText("Diffuser"), kBands, 2.5,
       MvSoundConstraint::eNC, 30, "Diffuser"},
  };
  // The rows take their expected limits from dBA() itself, so this ties it to a number. Eight
  // bands at 0 dB do not add up to 0: a level of 0 dB still carries energy, and the weighted sum
  // comes to about 6.96.
  EXPECT_NEAR(MvSoundArray().dBA(), 6.96, 0.005);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const std::string bytes = RecordOf(c.version, c.items);
    AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
    MvAcDwgFiler adapter(&in);
    VTerminal terminal;
    terminal.InFields(&adapter);
    // A reader that asks for an item its version does not file should show here as a failed
    // status.
    EXPECT_EQ(in.filerStatus(), Acad::eOk);
    for (int band = 0; band < MvSoundArray::kBandCount; ++band)
      EXPECT_EQ(terminal.soundArray.GetAt(band), c.bands.GetAt(band)) << band;
    EXPECT_EQ(terminal.kFactor, c.kFactor);
    EXPECT_EQ(terminal.soundConstraint.soundType, c.limitType);
    // This limit may be calculated rather than read, so it is compared within a few units in the
    // last place.
    EXPECT_DOUBLE_EQ(terminal.soundConstraint.maxValue, c.limitValue);
    EXPECT_EQ(terminal.category, c.category);
  }
}

TEST_F(VTerminalTest, ItsPartFollowsTheFlowControlerAndComesBack) {
  VTerminal terminal;
  terminal.soundArray = kBands;
  terminal.kFactor = 2.5;
  terminal.soundConstraint.soundType = MvSoundConstraint::eNR;
  terminal.soundConstraint.maxValue = 28;
  terminal.category = "Grille";
  // The items in filing order: bands, factor, limit type, limit value, category. Moving or
  // inserting one changes the record format and fails here.
  const std::string items = kit::FlowControlerDefaults(0) + BandItems() + kit::DwgDoubles({2.5}) +
                            kit::DwgInt(MvSoundConstraint::eNR) + kit::DwgDoubles({28}) + kit::DwgText("Grille");
  EXPECT_EQ(terminal_test::ItemsAfterProductPart(terminal), items);

  // The product is made from its class name and owned by read; back only borrows it.
  const std::unique_ptr<MvProduct> read = terminal_test::ReadDwgRecord("VTerminal", terminal_test::DwgRecord(terminal));
  auto* back = dynamic_cast<VTerminal*>(read.get());
  ASSERT_NE(back, nullptr);
  // The last band stands for all eight: with any shift, 30 would not end up here.
  EXPECT_EQ(back->soundArray.GetAt(7), 30);
  EXPECT_EQ(back->kFactor, 2.5);
  EXPECT_EQ(back->soundConstraint.soundType, MvSoundConstraint::eNR);
  EXPECT_EQ(back->soundConstraint.maxValue, 28);
  EXPECT_EQ(back->category, "Grille");
}

TEST_F(VTerminalTest, OnlyTheBasesAreAbstract) {
  VTerminal terminal;
  // Abstract is an answer at run time, not a C++ abstract class: both bases can be constructed, as
  // here, yet report that they are not concrete.
  EXPECT_FALSE(terminal.IsConcrete());
  EXPECT_TRUE(VEccSuctionHead().IsConcrete());
  EXPECT_FALSE(VTerminalCombination().IsConcrete());
  EXPECT_EQ(terminal.CalcType(), 1);
  EXPECT_TRUE(terminal.IsAirDevice());
  EXPECT_EQ(terminal.GetDimension(), nullptr) << "no joints";
  EXPECT_EQ(terminal.circJointType, VTerminal::MaleJoint);
  EXPECT_EQ(terminal.GetSituationOffset(VTerminal::HeightTop, VTerminal::PlacementWall), 0);
}

// The joint gender is the terminal classes' to file: the terminal part stays without it.
TEST_F(VTerminalTest, TheJointGenderIsNoPartOfTheTerminalsRecord) {
  VTerminal male;
  VTerminal female;
  female.circJointType = VTerminal::FemaleJoint;
  // The records are compared byte by byte, so a gender added to the terminal's part fails here
  // even if it were read back correctly.
  EXPECT_EQ(terminal_test::DwgRecord(female), terminal_test::DwgRecord(male));
}

// The combination's part alone, read at the version the product part gave.
TEST_F(VTerminalTest, TheCombinationFilesItsTextFromVersion5AndTheTurnFrom501) {
  VTerminalCombination written;
  written.combinationText = "Box 600";
  written.boxRotation = 0.25;
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler writer(&out);
  written.OutFields(&writer);
  // Nothing precedes the text: OutFields writes the combination's own items without the
  // terminal's.
  EXPECT_EQ(out.bytes(), kit::DwgText("Box 600") + kit::DwgDoubles({0.25})) << "the text first";

  const struct {
    int version;
    std::string items;
    const char* text;
    double rotation;
  } cases[] = {{4, "", "", 0},
               {500, kit::DwgText("Box 600"), "Box 600", 0},
               {600, kit::DwgText("Box 600") + kit::DwgDoubles({0.25}), "Box 600", 0.25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, c.items);
    MvAcDwgFiler reader(&in);
    VTerminalCombination read;
    // Set by hand, since these bytes have no product part to supply it, and before InFields, which
    // chooses the items to read by it.
    read.version = c.version;
    read.InFields(&reader);
    EXPECT_EQ(read.combinationText, c.text);
    EXPECT_EQ(read.boxRotation, c.rotation);
    EXPECT_EQ(in.filerStatus(), Acad::eOk);
  }
  const std::string textOnly = kit::DwgText("Box 600");
  AcDbDwgByteFiler cut(AcDb::kFileFiler, nullptr, textOnly);
  MvAcDwgFiler reader(&cut);
  VTerminalCombination read;
  read.version = 600;
  // At version 600 the turn is required. The read throws instead of falling back to 0, the result
  // for version 500, which files no turn.
  EXPECT_THROW(read.InFields(&reader), MvDef::ErrorStatus) << "a part without its turn is refused";
}

// A terminal that stands on a wall by default and may hang from a ceiling, with local
// heights that tell the forms apart.
class WallTerminal : public VTerminal {
 public:
  // The allowed placements are a bit set that includes the default; the floor is left out so that
  // a refusal can be tested.
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override {
    defaultPlacement = PlacementWall;
    allowedPlacements = PlacementWall | PlacementCeiling;
  }
  // Gives 22 for the bottom on a wall (10 * 2 + 2), while the one-argument form gives 102, so a
  // result tells which overload was used.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override {
    return 10.0 * static_cast<int>(location) + static_cast<int>(placement);
  }
  double GetLocalHeight(HeightLocation location) override { return 100.0 + static_cast<int>(location); }
  // Notes the call, then leaves the work to the base. Declaring this overload hides the base's
  // others, and the using line below brings back the one that takes a placement.
  void SetHeight(HeightLocation location, double height, bool flag) override {
    ownSetHeight = true;
    VTerminal::SetHeight(location, height, flag);
  }
  using VTerminal::SetHeight;

  bool ownSetHeight = false;
};

TEST_F(VTerminalTest, TurnsFromItsDefaultPlacementAboutItsSecondAxis) {
  WallTerminal terminal;
  // The turn is the one from wall, the default, to ceiling. It takes x from (1, 0, 0) to (0, 0, 1)
  // and leaves y, the axis of the turn, as it was.
  EXPECT_TRUE(terminal.RotateToPlacement(VTerminal::PlacementCeiling));
  EXPECT_TRUE(terminal.situation.xAxis.isEqualTo(AcGeVector3d(0, 0, 1), AcGeTol())) << "-90 degrees about +y";
  EXPECT_TRUE(terminal.situation.yAxis.isEqualTo(AcGeVector3d(0, 1, 0)));
  WallTerminal standing;
  EXPECT_TRUE(standing.RotateToPlacement(VTerminal::PlacementWall));
  EXPECT_TRUE(standing.situation.xAxis.isEqualTo(AcGeVector3d(1, 0, 0))) << "its own placement: no turn";
  // A placement outside the allowed set returns false and leaves the axes alone.
  EXPECT_FALSE(standing.RotateToPlacement(VTerminal::PlacementFloor));
  EXPECT_TRUE(standing.situation.xAxis.isEqualTo(AcGeVector3d(1, 0, 0)));
  VTerminal base;
  EXPECT_FALSE(base.RotateToPlacement(VTerminal::PlacementCeiling)) << "the base allows nothing";
}

TEST_F(VTerminalTest, HeightsGoThroughThePlacementsLocalHeight) {
  WallTerminal terminal;
  terminal.situation.origin.z = 300;
  // Without a placement the one-argument local height is added to the origin; with one, the
  // two-argument form is.
  EXPECT_EQ(terminal.GetHeight(VTerminal::HeightBottom), 300 + 102);
  EXPECT_EQ(terminal.GetHeight(VTerminal::HeightBottom, VTerminal::PlacementWall), 300 + 22);
  terminal.SetHeight(VTerminal::HeightBottom, 2500, VTerminal::PlacementWall, false);
  // Setting is the reverse of getting: the origin goes to the wanted height less the local height,
  // 2500 - 22 = 2478.
  EXPECT_EQ(terminal.situation.origin.z, 2500 - 22);
  // Has to be checked before the ceiling call, because the flag is not reset.
  EXPECT_FALSE(terminal.ownSetHeight);
  terminal.SetHeight(VTerminal::HeightBottom, 2500, VTerminal::PlacementCeiling, false);
  EXPECT_TRUE(terminal.ownSetHeight) << "the ceiling goes through the class's own";
  // The ceiling takes the one-argument local height, 102, not the two-argument one.
  EXPECT_EQ(terminal.situation.origin.z, 2500 - 102);
  VTerminal base;
  EXPECT_EQ(base.GetLocalHeight(VTerminal::HeightTop), 0);
  EXPECT_EQ(base.GetHeightLocation(), VTerminal::HeightMiddle);
  EXPECT_EQ(base.GetCurrentPlacement(), VTerminal::PlacementCeiling);
}

}  // namespace

namespace {

// The flow unit set for one test and put back.
class FlowUnit {
 public:
  // The old unit is saved in the initialiser, before the body overwrites it.
  explicit FlowUnit(const char* unit) : saved(MvRegUnits::Unit("flow")) { MvRegUnits::SetFlowUnit(unit); }
  // Not copyable: a copy would put the unit back a second time, at the end of its own life.
  FlowUnit(const FlowUnit&) = delete;
  FlowUnit& operator=(const FlowUnit&) = delete;
  // Runs on an early return from a failed ASSERT as well, so the unit does not leak into later
  // tests.
  ~FlowUnit() { MvRegUnits::SetFlowUnit(saved.c_str()); }

 private:
  std::string saved;
};

const char kHead[] = "\n  -----------------------------------\n  Assembled Parts:\n  ----------------";

TEST_F(VTerminalTest, TheListingNamesTheChainsPartsAndTheFlow) {
  FlowUnit litres("l/s");
  VCircFlowPoint circular(160, 25, 12);
  // The listed cylinder is 50 wider than the connection: 160 + 50 = 210. The box below gains the
  // same 50 on both sides, 200 to 250 and 400 to 450.
  EXPECT_EQ(circular.List(), std::string(kHead) +
                                 "\n  Cylinder         Diameter:   210.00       Length:   100.00"
                                 "\n  ----------------"
                                 "\n  Flow: 25 l/s");
  VRectFlowPoint rectangular(400, 200, 50, 10);
  EXPECT_EQ(rectangular.List(), std::string(kHead) +
                                    "\n  Box              Height:     250.00        Width:   450.00  Length:   100.00"
                                    "\n  ----------------"
                                    "\n  Flow: 50 l/s");
  VEccSuctionHead head(150, 300, 200, 400);
  // A half is rounded up: 1234.5 prints as 1235, where rounding to even would give 1234.
  head.flow = 1234.5;
  EXPECT_EQ(head.List(), std::string(kHead) +
                             "\n  EccCone        startDiameter:   200.00  EndDiameter:   400.00  Length:   300.00"
                             "\n  Cylinder         Diameter:   200.00       Length:   150.00"
                             "\n  ----------------"
                             "\n  Flow: 1235 l/s");
  VTerminal bare;
  // With no parts in the chain, the heading, the closing rule and the flow are still printed.
  EXPECT_EQ(bare.List(), std::string(kHead) + "\n  ----------------\n  Flow: 0 l/s") << "an empty chain";
}

}  // namespace
