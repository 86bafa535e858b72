/*
 * Checks the lists of verticals, pipes, pipe connections and water points, together with the
 * material names and the medium. The lists follow common rules: an entry without a name is
 * refused, names are compared with their case, and adding or removing answers whether it was done.
 * An index outside the list is refused and changes nothing.
 */
#include <gtest/gtest.h>

#include "settings/MvMaterials.h"
#include "settings/MvMedium.h"
#include "settings/MvPipeConnections.h"
#include "settings/MvVerticals.h"

namespace {

TEST(MvVerticals, NamesRepeatAndTheFirstIsRemoved) {
  MvVerticals verticals;
  EXPECT_FALSE(verticals.AddVertical("", 1, 2));
  EXPECT_TRUE(verticals.empty());
  EXPECT_TRUE(verticals.AddVertical("R1", 1, 2));
  // A name may repeat. Removing "R1" takes the first, with 1 and 2, so the values 3 and 4 show
  // that the second is left.
  EXPECT_TRUE(verticals.AddVertical("R1", 3, 4));
  EXPECT_FALSE(verticals.RemoveVertical("r1"));
  EXPECT_FALSE(verticals.RemoveVertical(""));
  EXPECT_TRUE(verticals.RemoveVertical("R1"));
  ASSERT_EQ(verticals.size(), 1u);
  EXPECT_EQ(verticals[0].value1, 3.0);
  EXPECT_EQ(verticals[0].value2, 4.0);
  EXPECT_TRUE(verticals[0].pipes.empty());
}

TEST(MvVertical, PipesByIndexAndByName) {
  MvVertical vertical;
  EXPECT_FALSE(vertical.AddPipe("", "x", 1, 2, 3));
  // The second text may be empty; the name alone decides whether a pipe is taken.
  for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(vertical.AddPipe(name, "", 1, 2, 3));
  EXPECT_FALSE(vertical.RemovePipe(-1));
  // With three pipes the last index is 2, so 3 is just past the end.
  EXPECT_FALSE(vertical.RemovePipe(3));
  // The later pipes move up: "b" is at index 0 afterwards, so an index held from before names
  // another pipe.
  EXPECT_TRUE(vertical.RemovePipe(0));
  ASSERT_EQ(vertical.pipes.size(), 2u);
  EXPECT_EQ(vertical.pipes[0].name, "b");
  EXPECT_EQ(vertical.pipes[1].name, "c");
  // A std::string selects the removal by name, a number the one by index.
  EXPECT_FALSE(vertical.RemovePipe(std::string()));
  EXPECT_FALSE(vertical.RemovePipe(std::string("x")));
  EXPECT_TRUE(vertical.RemovePipe(std::string("c")));
  EXPECT_EQ(vertical.pipes, (std::vector<MvVerticalPipe>{{"b", "", 1, 2, 3}}));
}

TEST(MvPipeConnections, LookUpIsExact) {
  MvPipeConnections connections;
  EXPECT_FALSE(connections.AddPipeConnection(""));
  EXPECT_TRUE(connections.AddPipeConnection("C1"));
  EXPECT_EQ(connections.GetPipeConnection("c1"), nullptr);
  EXPECT_EQ(connections.GetPipeConnection(""), nullptr);
  ASSERT_NE(connections.GetPipeConnection("C1"), nullptr);
  // The pointer leads to the list's own element, not to a copy, so it must not be used once that
  // element is removed.
  EXPECT_EQ(connections.GetPipeConnection("C1"), &connections[0]);
  EXPECT_FALSE(connections.RemovePipeConnection("c1"));
  EXPECT_TRUE(connections.RemovePipeConnection("C1"));
  EXPECT_TRUE(connections.empty());
}

TEST(MvPipeConnection, WaterPointsByBothKeys) {
  MvPipeConnection connection;
  EXPECT_FALSE(connection.AddWaterPoint("", "k", "t", 1, 2, 3, 4));
  // Just the first key is required when adding; the second may be empty.
  EXPECT_TRUE(connection.AddWaterPoint("W1", "", "", 1, 2, 3, 4));
  EXPECT_TRUE(connection.AddWaterPoint("W1", "k", "t", 5, 6, 7, 8));
  // A point without a second key is found by neither look-up; only its index removes it.
  EXPECT_EQ(connection.GetWaterPoint("W1", ""), nullptr);
  EXPECT_FALSE(connection.RemoveWaterPoint("W1", ""));
  // Both points have the first key "W1", so the second key picks the one with 5 to 8.
  MvWaterPoint* point = connection.GetWaterPoint("W1", "k");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(*point, (MvWaterPoint{"W1", "k", "t", 5, 6, 7, 8}));
  EXPECT_FALSE(connection.RemoveWaterPoint(2));
  // This takes the point without a second key; the other moves to index 0 and is still found by
  // its keys.
  EXPECT_TRUE(connection.RemoveWaterPoint(0));
  EXPECT_TRUE(connection.RemoveWaterPoint("W1", "k"));
  EXPECT_TRUE(connection.waterPoints.empty());
}

TEST(MvMaterials, NamesByIdInTheAnsiCodePage) {
  // The old text shows that the name is also written to the argument, not just returned.
  std::string name = "stale";
  EXPECT_EQ(GetMaterialName(name, 12), "Galvanized (DRUCKST\xDC" "FE 1/4)");
  // "Galvanized (" has 12 characters and "DRUCKST" 7, so the single byte is at 19; in UTF-8 the
  // letter would take two bytes.
  EXPECT_EQ(name.find('\xDC'), 19u);
  EXPECT_EQ(GetMaterialName(name, 0), "Galvanized");
  // The ids run from 0 to 67, so 68 and -1 are the nearest ones outside.
  EXPECT_EQ(GetMaterialName(name, 68), "");
  EXPECT_EQ(GetMaterialName(name, -1), "");
  // An entry already in the map is kept and counts among the 68.
  MvMaterialMap all = {{0, "Own"}};
  GetAllMaterials(all);
  EXPECT_EQ(all.size(), 68u);
  EXPECT_EQ(all.at(0), "Own");
  // rfind from position 0 can match only at the start, so 0 means that the name begins with the
  // prefix.
  for (int id = 30; id <= 67; ++id) EXPECT_EQ(all.at(id).rfind("P:", 0), 0u) << id;
}

TEST(MvMedium, AnswersNothing) {
  const MvMedium medium("Water");
  // Has to be unchanged at the end: both queries answer false and leave the caller's value alone.
  double value = 42.0;
  EXPECT_FALSE(medium.GetDensity(20.0, value));
  EXPECT_FALSE(medium.GetKinematicViscosity(20.0, value));
  EXPECT_EQ(value, 42.0);
  EXPECT_EQ(medium.GetName(), "Water");
  EXPECT_EQ(MvMedium().GetName(), "");
}

}  // namespace
