// The kit's rows of the circular product classes.
#include <vector>

#include "products/kit/ProductKit.h"

namespace kit {
namespace {

const AcGeVector3d kBack(-1, 0, 0), kDown(0, -1, 0), kAhead(1, 0, 0), kUp(0, 1, 0);

// Joints 0 and 1 of a straight piece, half from its middle.
std::vector<Joint> StraightEnds(const char* kind, double diameter, double half) {
  return {{0, kind, diameter, AcGePoint3d(-half, 0, 0), kBack, kDown},
          {1, kind, diameter, AcGePoint3d(half, 0, 0), kAhead, kUp}};
}

// The one joint of a cap, half its length back from its middle.
std::vector<Joint> CapEnd(const char* kind, double diameter, double half) {
  return {{0, kind, diameter, AcGePoint3d(-half, 0, 0), kBack, kDown}};
}

// A name of the diameter and a tenth of a measure: whole in most installations, with
// one decimal in the US.
std::vector<DimensionName> Names(const char* model, const char* pattern, const char* elsewhere, const char* us) {
  return {{"SE", model, pattern, elsewhere}, {"DK", model, pattern, elsewhere}, {"US", model, pattern, us}};
}

// Joints 0 and 1 of a piece from 250 to 200, length 100, joint 1 lifted by lift.
std::vector<Joint> ReducingEnds(const char* start, const char* end, double lift) {
  return {{0, start, 250, AcGePoint3d(-50, 0, 0), kBack, kDown}, {1, end, 200, AcGePoint3d(50, 0, lift), kAhead, kUp}};
}

// A reducing piece from 250 to 200, length 100, joint type 0, at that body position.
Row Reducing(const char* className, const char* parent, int body, double lift) {
  return {className, parent, nullptr, {"diameter1", "diameter2", "length"},
          {{"diameter1", 250}, {"diameter2", 200}, {"length", 100}}, {250, 200, 100}, true,
          {{0, {"diameter1", ""}}, {1, {"diameter2", ""}}}, ReducingEnds("VCircMale", "VCircMale", lift),
          DwgDoubles({250, 200, 100}) + DwgInt(0), body,
          // Before version 12 the joints are made again from the filed type.
          {{11, {}, DwgDoubles({250, 200, 100}) + DwgInt(2), {250, 200, 100},
            ReducingEnds("VCircFemale", "VCircFemale", lift)}},
          Names("AXR", "STR(AXR)\xA7STRID(diameter1)\xA7STR(-)\xA7STRID(diameter2)", "AXR250-200", "AXR250-200")};
}

MvJointSizeMap Sizes(const char* name, int count) {
  MvJointSizeMap sizes;
  for (int index = 0; index < count; ++index) sizes[index] = {name, ""};
  return sizes;
}

std::vector<Row> CircularRows() {
  return {
      {"VCircStraight", "VProduct", nullptr, {"diameter", "length"}, {{"diameter", 200}, {"length", 1500}},
       {200, 1500}, true, Sizes("diameter", 2), StraightEnds("VCircFemale", 200, 750), DwgDoubles({200, 1500}),
       kOwnBody,
       // Every version files the same two measures.
       {{1, {}, DwgDoubles({200, 1500}), {200, 1500}, StraightEnds("VCircFemale", 200, 750)}},
       Names("SR", "STR(SR)\xA7STRID(diameter)\xA7STR(-)\xA7STR(/(RLID(length);RL(400)))", "SR200-4",
             "SR200-3.8")},
      {"VCircMeasureStraight", "VCircStraight", nullptr, {"diameter", "length"},
       {{"diameter", 250}, {"length", 1000}}, {250, 1000}, true, Sizes("diameter", 2),
       StraightEnds("VCircFemale", 250, 500), DwgDoubles({250, 1000}), kNoBody, {},
       Names("SRM", "STR(SRM)\xA7STRID(diameter)\xA7STR(/)\xA7STR(/(RLID(length);RL(7)))", "SRM250/143",
             "SRM250/142.9")},
      {"VCircSocketConnector", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 160}, {"length", 120}},
       {160, 120}, true, Sizes("diameter1", 2), StraightEnds("VCircFemale", 160, 60), DwgDoubles({160, 120}),
       kOwnBody, {}, Names("MF", "STR(MF)\xA7STRID(diameter1)", "MF160", "MF160")},
      // Without a proportion table the spigot connector adds nothing to its diameter.
      {"VCircSpigotConnector", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 125}, {"length", 90}},
       {125, 90}, true, Sizes("diameter1", 2), StraightEnds("VCircMale", 125, 45), DwgDoubles({125, 90}), 31, {},
       Names("NPU", "STR(NPU)\xA7STRID(diameter1)\xA7STR(x)\xA7STR(/(RLID(length);RL(7)))", "NPU125x13",
             "NPU125x12.9")},
      {"VCircSlideConnector", "VProduct", nullptr, {"diameter", "length", "length1", "length2"},
       {{"diameter", 125}, {"length", 200}, {"length1", 100}, {"length2", 300}}, {125, 200}, true,
       Sizes("diameter", 2), StraightEnds("VCircFemale", 125, 100), DwgDoubles({125, 200, 100, 300}), 1, {},
       Names("SKJ", "STR(SKJ)\xA7STRID(diameter)\xA7STR(-)\xA7STRID(length2)", "SKJ125-300", "SKJ125-300")},
      {"VCircEndCap", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 160}, {"length", 40}},
       {160, 40}, true, Sizes("diameter1", 1), CapEnd("VCircMale", 160, 20), DwgDoubles({160, 40}) + DwgInt(0), 20,
       // The joint type is filed at every version; below 12 the joint is made from it.
       {{11, {}, DwgDoubles({160, 40}) + DwgInt(2), {160, 40}, CapEnd("VCircFemale", 160, 20)}},
       Names("EPF", "STR(EPF)\xA7STRID(diameter1)", "EPF160", "EPF160")},
      {"VCircCleanCap", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 200}, {"length", 60}},
       {200, 60}, true, Sizes("diameter1", 1), CapEnd("VCircMale", 200, 30), DwgDoubles({200, 60}) + DwgInt(0), 21,
       {
           // Before version 6 no joint type is filed: the cap is female.
           {5, {}, DwgDoubles({160, 40}), {160, 40}, CapEnd("VCircFemale", 160, 20)},
           // Before version 12 the joint is made again from the filed type.
           {11, {}, DwgDoubles({160, 40}) + DwgInt(0), {160, 40}, CapEnd("VCircMale", 160, 20)},
           {11, {}, DwgDoubles({160, 40}) + DwgInt(1), {160, 40}, CapEnd("VCircFemale", 160, 20)},
           // From version 12 the filed joint stays, even where it disagrees with the type.
           {12, {"VCircFemale"}, DwgDoubles({160, 40}) + DwgInt(0), {160, 40}, CapEnd("VCircFemale", 160, 20)},
       },
       Names("RPL", "STR(RPL)\xA7STRID(diameter1)", "RPL200", "RPL200")},
      {"VCircSurplus", "VProduct", nullptr, {"diameter1", "diameter2", "length", "thickness"},
       {{"diameter1", 300}, {"diameter2", 200}, {"length", 500}, {"thickness", 10}}, {300, 200, 500, 10}, false,
       {}, {}, DwgDoubles({300, 200, 500, 10}), kOwnBody, {},
       // Named by its catalogue key (the sample's is empty), whatever its class's pattern.
       Names("OVL", "STR(OVL)\xA7STRID(diameter1)", "", "")},
      {"VCircClips", "VProduct", nullptr, {"diameter", "length"}, {{"diameter", 160}, {"length", 50}}, {160, 50},
       true, Sizes("diameter", 2), StraightEnds("VTransferClipEnd", 160, 1e-8), DwgDoubles({160, 50}), 36, {},
       Names("CLIPS", "STR(CLIPS)\xA7STRID(diameter)", "CLIPS160", "CLIPS160")},
      {"VCircCleanStraight", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 160}, {"length", 500}},
       {160, 500}, true, Sizes("diameter1", 2), StraightEnds("VCircMale", 160, 250), DwgDoubles({160, 500}), 22, {},
       Names("SRR", "STR(SRR)\xA7STRID(diameter1)\xA7STR(-)\xA7STR(/(RLID(length);RL(3)))", "SRR160-167",
             "SRR160-166.7")},
      Reducing("VCircReducer", "VProduct", 19, 0),
      Reducing("VCircExcReducer", "VCircReducer", 17, 25),
      Reducing("VCircSharpReducer", "VCircReducer", 18, 25),
      Reducing("VCircDiffusorMountingFrame", "VCircReducer", 19, 0),
      {"VCircInsulationStop", "VProduct", "VCircReducer", {"diameter1", "diameter2", "length"},
       {{"diameter1", 250}, {"diameter2", 200}, {"length", 100}}, {250, 200, 100}, true,
       {{0, {"diameter1", ""}}, {1, {"diameter2", ""}}}, ReducingEnds("VCircMale", "VCircMale", 0),
       DwgDoubles({250, 200, 100}) + DwgInt(0), 19,
       {
           // Joint 1 is male whatever the type; before version 28 a text follows, which
           // is read and dropped.
           {11, {}, DwgDoubles({250, 200, 100}) + DwgInt(2) + DwgText(""), {250, 200, 100},
            ReducingEnds("VCircFemale", "VCircMale", 0)},
           {27, {"VCircFemale", "VCircMale"}, DwgDoubles({250, 200, 100}) + DwgInt(1) + DwgText("old"),
            {250, 200, 100}, ReducingEnds("VCircFemale", "VCircMale", 0)},
       },
       Names("ISO", "STR(ISO)\xA7STRID(diameter1)", "ISO250", "ISO250")},
  };
}

INSTANTIATE_TEST_SUITE_P(Circular, ProductKit, ::testing::ValuesIn(CircularRows()), RowName);

TEST(CircularKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(CircularRows()); }

TEST(CircularKitNames, InEveryCountry) { ExpectDimensionNamesInEveryCountry("CircularKitNamesIn", CircularRows()); }

TEST(CircularKitNamesIn, DISABLED_SE) { ExpectDimensionNames(CircularRows()); }
TEST(CircularKitNamesIn, DISABLED_DK) { ExpectDimensionNames(CircularRows()); }
TEST(CircularKitNamesIn, DISABLED_US) { ExpectDimensionNames(CircularRows()); }

}  // namespace
}  // namespace kit
