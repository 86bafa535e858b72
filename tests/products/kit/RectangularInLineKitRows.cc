// The kit's rows of the rectangular in-line pieces: the dampers, the connector, the
// flexible connection, the surplus piece and the silencers, and their cadhost step.
#include <utility>
#include <vector>

#include "products/kit/ProductKit.h"

namespace kit {
namespace {

MvJointSizeMap BothEnds(const char* first, const char* second) {
  MvJointSizeMap sizes;
  sizes[0] = {first, second};
  sizes[1] = {first, second};
  return sizes;
}

// The pattern's text in "SE" and "DK" with the flange texts each adds ("OTHER": a new
// flanged joint there).
std::vector<DimensionName> Names(const char* model, const char* pattern, const char* swedish, const char* danish) {
  return {{"SE", model, pattern, swedish}, {"DK", model, pattern, danish}};
}

// A damper 600 wide, 400 high and 500 long. Its older records: version 10 files the
// flow controller's setup alone, 12 adds a restriction (the setup kind comes in after
// 500); each reads its own items after them.
Row DamperRow(const char* className, const char* parent) {
  const std::string own = DwgRectSection(400, 600) + DwgDoubles({500});
  const std::vector<double> params = {400, 600, 500};
  const std::vector<Joint> joints = SectionStraightEnds("VRectFlanged", 400, 600, 250);
  const std::vector<const char*> ends = {"VRectFlanged", "VRectFlanged"};
  const std::string setup = DwgDoubles({2.5}) + DwgBool(true) + DwgDoubles({100, 40});
  const std::string restriction = DwgBool(true) + DwgInt(1) + DwgDoubles({1, 2, 3, 4, 0.5, 0.6});
  return {className,
          parent,
          nullptr,
          {"a", "b", "l"},
          {{"a", 600}, {"b", 400}, {"l", 500}},
          params,
          true,
          BothEnds("b", "a"),
          joints,
          FlowControlerDefaults(0) + own,
          kBodyUnchecked,
          {{10, ends, setup + own, params, joints},
           {12, ends, setup + restriction + own, params, joints}},
          Names("RD", "STR(RD)\xA7STRID(a)", "RD600 OTHER", "RD600-OTHER-OTHER")};
}

// The silencers: straight 600 x 400, 900 long; offset with a body 800 wide on
// connections 600 wide; bend 600 x 400 with legs 500 and 700. Each with ba 60 and bt 120;
// without a product code they publish no "code". The body table builds each at
// position 32 from its parameters.
std::vector<Row> SilencerRows() {
  const std::vector<Joint> straightEnds = SectionStraightEnds("VRectFlanged", 400, 600, 450);
  return {
      {"VRectSilencer", "VProduct", nullptr, {"a", "b", "ba", "bt", "l"},
       {{"a", 600}, {"b", 400}, {"l", 900}, {"ba", 60}, {"bt", 120}}, {400, 600, 900, 60, 120}, true,
       BothEnds("b", "a"), straightEnds, DwgRectSection(400, 600) + DwgDoubles({900, 60, 120}), 32,
       // Before version 4 no ba and bt are filed: they read as 50 and 100.
       {{3, {}, DwgRectSection(400, 600) + DwgDoubles({900}), {400, 600, 900, 50, 100}, straightEnds}},
       Names("SL", "STR(SL)\xA7STRID(a)", "SL600", "SL600")},
      {"VRectOffsetSilencer", "VRectSilencer", nullptr, {"a", "b", "ba", "bt", "d", "l"},
       {{"a", 800}, {"b", 400}, {"d", 600}, {"l", 900}, {"ba", 60}, {"bt", 120}}, {400, 600, 900, 800, 60, 120},
       true, BothEnds("b", "a"), straightEnds,
       // Its own record, the two further values last; no version gate.
       DwgRectSection(400, 600) + DwgDoubles({900, 800, 60, 120, 0, 0}), 32,
       {{3, {}, DwgRectSection(400, 600) + DwgDoubles({900, 800, 60, 120, 0, 0}), {400, 600, 900, 800, 60, 120},
         straightEnds}},
       Names("SLO", "STR(SLO)\xA7STRID(a)", "SLO800", "SLO800")},
      // Joint 0 at the end of the leg l1 across the top, joint 1 at the foot of the leg l2.
      {"VRectBendSilencer", "VProduct", nullptr, {"a", "b", "ba", "bt", "l1", "l2"},
       {{"a", 600}, {"b", 400}, {"l1", 500}, {"l2", 700}, {"ba", 60}, {"bt", 120}}, {400, 600, 500, 700, 60, 120},
       true, BothEnds("a", "b"),
       {{0, "VRectFlanged", 400, AcGePoint3d(-500, 1000, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0), 600},
        {1, "VRectFlanged", 400, AcGePoint3d(300, 0, 0), AcGeVector3d(0, -1, 0), AcGeVector3d(-1, 0, 0), 600}},
       DwgRectSection(400, 600) + DwgDoubles({500, 700, 60, 120}), 32, {},
       Names("SLB", "STR(SLB)\xA7STRID(l1)", "SLB500", "SLB500")},
  };
}

std::vector<Row> InLineRows() {
  // The connector takes the proportions' length and thickness (10 each) whatever the
  // sample gives; its joints are 10 apart.
  Row connector{"VRectConnector",
                "VProduct",
                nullptr,
                {"height", "length", "thickness", "width"},
                {{"height", 400}, {"length", 30}, {"thickness", 5}, {"width", 600}},
                {400, 600, 10, 10},
                false,
                {},
                SectionStraightEnds("VRectFlanged", 400, 600, 5),
                DwgRectSection(400, 600) + DwgDoubles({10, 10}),
                kBodyUnchecked,
                {},
                Names("RC", "STR(RC)\xA7STRID(width)", "RC600", "RC600")};
  connector.fileItems = FileDoubles({400, 600, 10, 10});
  Row flex{"VRectDuctFlexConnection",
           "VRectSideProduct",
           nullptr,
           {"a", "b", "l"},
           {{"a", 600}, {"b", 400}, {"l", 150}},
           {400, 600, 150},
           true,
           BothEnds("a", "b"),
           SectionStraightEnds("VRectFlanged", 400, 600, 75),
           DwgRectSection(400, 600) + DwgDoubles({150}),
           kBodyUnchecked,
           {},
           Names("RF", "STR(RF)\xA7STRID(a)", "RF600 OTHER", "RF600-OTHER-OTHER")};
  flex.fileItems = FileDoubles({400, 600, 150});
  // The surplus piece has no joints and files its six measures as doubles.
  Row surplus{"VRectSurplus",
              "VProduct",
              nullptr,
              {"height1", "height2", "length", "thickness", "width1", "width2"},
              {{"width1", 300}, {"height1", 200}, {"width2", 290}, {"height2", 190}, {"length", 1000}, {"thickness", 50}},
              {300, 200, 290, 190, 1000, 50},
              false,
              {},
              {},
              DwgDoubles({300, 200, 290, 190, 1000, 50})};
  surplus.fileItems = FileDoubles({300, 200, 290, 190, 1000, 50});
  surplus.body = kOwnBody;  // its own surplus body, asked before the body table
  // The circular silencer: a rectangular body 400 high and 800 wide, spigots of Ø315.
  Row circSilencer{"VRectCircSilencer",
                   "VProduct",
                   nullptr,
                   {"diameter", "height", "length", "width"},
                   {{"height", 400}, {"width", 800}, {"diameter", 315}, {"length", 900}},
                   {400, 800, 315, 900},
                   true,
                   {{0, {"diameter", ""}}, {1, {"diameter", ""}}},
                   {{0, "VCircMale", 315, AcGePoint3d(-450, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)},
                    {1, "VCircMale", 315, AcGePoint3d(450, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)}},
                   DwgRectSection(400, 800) + DwgDoubles({315, 900})};
  std::vector<Row> rows{DamperRow("VRectDamper", "VFlowControler"), DamperRow("VRectLouvreDamper", "VRectDamper"),
                        DamperRow("VRectFireDamper", "VRectDamper"), DamperRow("VRectVAVDamper", "VRectDamper"),
                        connector, flex, surplus, circSilencer};
  for (Row& row : SilencerRows()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(RectangularInLine, ProductKit, ::testing::ValuesIn(InLineRows()), RowName);

TEST(RectangularInLineKitNames, InEveryCountry) {
  ExpectDimensionNamesInEveryCountry("RectangularInLineKitNamesIn", InLineRows());
}

TEST(RectangularInLineKitNamesIn, DISABLED_SE) { ExpectDimensionNames(InLineRows()); }
TEST(RectangularInLineKitNamesIn, DISABLED_DK) { ExpectDimensionNames(InLineRows()); }

TEST(RectangularInLineKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(InLineRows()); }

}  // namespace kit
