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

MvJointSizeMap Sizes(const char* name, int count) {
  MvJointSizeMap sizes;
  for (int index = 0; index < count; ++index) sizes[index] = {name, ""};
  return sizes;
}

std::vector<Row> CircularRows() {
  return {
      {"VCircStraight", "VProduct", nullptr, {"diameter", "length"}, {{"diameter", 200}, {"length", 1500}},
       {200, 1500}, true, Sizes("diameter", 2), StraightEnds("VCircFemale", 200, 750), DwgDoubles({200, 1500})},
      {"VCircMeasureStraight", "VCircStraight", nullptr, {"diameter", "length"},
       {{"diameter", 250}, {"length", 1000}}, {250, 1000}, true, Sizes("diameter", 2),
       StraightEnds("VCircFemale", 250, 500), DwgDoubles({250, 1000})},
      {"VCircSocketConnector", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 160}, {"length", 120}},
       {160, 120}, true, Sizes("diameter1", 2), StraightEnds("VCircFemale", 160, 60), DwgDoubles({160, 120})},
      // Without a proportion table the spigot connector adds nothing to its diameter.
      {"VCircSpigotConnector", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 125}, {"length", 90}},
       {125, 90}, true, Sizes("diameter1", 2), StraightEnds("VCircMale", 125, 45), DwgDoubles({125, 90})},
      {"VCircSlideConnector", "VProduct", nullptr, {"diameter", "length", "length1", "length2"},
       {{"diameter", 125}, {"length", 200}, {"length1", 100}, {"length2", 300}}, {125, 200}, true,
       Sizes("diameter", 2), StraightEnds("VCircFemale", 125, 100), DwgDoubles({125, 200, 100, 300})},
      {"VCircEndCap", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 160}, {"length", 40}},
       {160, 40}, true, Sizes("diameter1", 1), {{0, "VCircMale", 160, AcGePoint3d(-20, 0, 0), kBack, kDown}},
       DwgDoubles({160, 40}) + DwgInt(0)},
      {"VCircCleanCap", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 200}, {"length", 60}},
       {200, 60}, true, Sizes("diameter1", 1), {{0, "VCircMale", 200, AcGePoint3d(-30, 0, 0), kBack, kDown}},
       DwgDoubles({200, 60}) + DwgInt(0)},
      {"VCircSurplus", "VProduct", nullptr, {"diameter1", "diameter2", "length", "thickness"},
       {{"diameter1", 300}, {"diameter2", 200}, {"length", 500}, {"thickness", 10}}, {300, 200, 500, 10}, false,
       {}, {}, DwgDoubles({300, 200, 500, 10})},
      {"VCircClips", "VProduct", nullptr, {"diameter", "length"}, {{"diameter", 160}, {"length", 50}}, {160, 50},
       true, Sizes("diameter", 2), StraightEnds("VTransferClipEnd", 160, 1e-8), DwgDoubles({160, 50})},
      {"VCircCleanStraight", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 160}, {"length", 500}},
       {160, 500}, true, Sizes("diameter1", 2), StraightEnds("VCircMale", 160, 250), DwgDoubles({160, 500})},
  };
}

INSTANTIATE_TEST_SUITE_P(Circular, ProductKit, ::testing::ValuesIn(CircularRows()), RowName);

TEST(CircularKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(CircularRows()); }

}  // namespace
}  // namespace kit
