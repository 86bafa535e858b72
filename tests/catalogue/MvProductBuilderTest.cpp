/*
 * Checks what a new catalogue builder contains, how added sizes are stored and linked to products,
 * which product id a size resolves to, and where product definitions come from. Sizes and links
 * live in separate tables, so one size can belong to several products while its values are stored
 * once. Generic definitions sit in a process-wide settings object that a loader thread may still
 * be filling, which is why their fixture clears it after each test. The country-dependent ids are
 * tested in child processes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CatalogueTestBase.h"
#include "catalogue/MvCatalogueCodes.h"
#include "dataproduct/MvProductDefinition.h"
#include "dataproduct/MvTubeSettings.h"
#include "dataproduct/MvTubeSettingsLoading.h"
#include "settings/MvRegUnits.h"

namespace {

using Values = std::vector<double>;

TEST(MvProductBuilder, FreshCatalogueHasOnlyItsClassTables) {
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  EXPECT_EQ(builder.Count(), 0);
  EXPECT_TRUE(builder.groupInfos.empty());
  EXPECT_TRUE(builder.productDimensions.empty());

  // The rectangular and rectangular-to-flat-oval parts, the flat-oval products, four
  // others; no circular duct class.
  const std::set<std::string> configClasses = {
      "VRectStraight", "VRectBend", "VRectSharpBend", "VRectTee", "VRectRadiusTee",
      "VRectSharpRadiusTee", "VRectCircTrans", "VRectCircRoofTrans", "VRectCircShortTrans",
      "VRectReducer", "VRectSBend", "VRectEndCap", "VRectBranch", "VRectOffsetSilencer",
      "VRectSilencer", "VRectBendSilencer", "VRectDamper", "VRectFireDamper",
      "VRectConnector", "VRectYBranch", "VRectDovetail", "VRectSharpDovetail", "VRectXTee",
      "VRectDovetailX", "VRectDouble", "VRectLouvreDamper", "VRectCleaningHatch",
      "VRectFlatOvalTap", "VRectFlatOvalBellmouthTap", "VRectFlowPoint",

      "VFlatOvalStraight", "VFlatOvalEndCap", "VFlatOvalBend", "VFlatOvalEasyBend",
      "VFlatOvalSharpBend", "VFlatOvalSharpEasyBend", "VFlatOvalShortBend",
      "VFlatOvalShortEasyBend", "VFlatOvalSBend", "VFlatOvalSEasyBend", "VFlatOvalCircTrans",
      "VFlatOvalCircEccTrans", "VFlatOvalRectTrans", "VFlatOvalRectEccTrans",
      "VFlatOvalReducer", "VFlatOvalEccReducer", "VFlatOvalInsulationStop", "VFlatOvalTee",
      "VFlatOvalReducerTee", "VFlatOvalBootTee", "VFlatOvalReducerBootTee", "VFlatOvalExpTee",
      "VFlatOvalReducerExpTee", "VFlatOvalFlatTee", "VFlatOvalReducerFlatTee",
      "VFlatOvalLateralTee", "VFlatOvalReducerLateralTee", "VFlatOvalCircTee",
      "VFlatOvalCircReducerTee", "VFlatOvalBootCircTee", "VFlatOvalReducerBootCircTee",
      "VFlatOvalCircExpTee", "VFlatOvalReducerCircExpTee", "VFlatOvalFlatCircTee",
      "VFlatOvalReducerFlatCircTee", "VFlatOvalRadiussedCircTee",
      "VFlatOvalReducerRadiussedCircTee", "VFlatOvalLateralCircTee",
      "VFlatOvalReducerLateralCircTee", "VFlatOvalBullheadTee", "VFlatOvalReducerBullheadTee",
      "VFlatOvalBullheadCircTee", "VFlatOvalY", "VFlatOvalConnector",
      "VFlatOvalFittingConnector", "VFlatOvalSaddle", "VFlatOvalLateralTap",
      "VFlatOvalBootTap", "VFlatOvalExpTap", "VFlatOvalX", "VFlatOvalReducerX",
      "VFlatOvalExpX", "VFlatOvalReducerExpX", "VFlatOvalBootX", "VFlatOvalReducerBootX",
      "VFlatOvalLateralX", "VFlatOvalReducerLateralX", "VFlatOvalFlatX",
      "VFlatOvalReducerFlatX", "VFlatOvalCircX", "VFlatOvalCircReducerX", "VFlatOvalCircExpX",
      "VFlatOvalReducerCircExpX", "VFlatOvalFlatCircX", "VFlatOvalReducerFlatCircX",
      "VFlatOvalBootCircX", "VFlatOvalReducerBootCircX", "VFlatOvalLateralCircX",
      "VFlatOvalReducerLateralCircX", "VFlatOvalRadiussedCircX",
      "VFlatOvalReducerRadiussedCircX",

      "VCircRectTap", "VRegisterSection", "VCircRectTapSection", "VPlenumChamber"};
  // The set would silently swallow a name written twice above, so the size is checked before the
  // comparison relies on the list.
  ASSERT_EQ(configClasses.size(), 105u);
  EXPECT_EQ(builder.configClasses, configClasses);
  EXPECT_EQ(builder.configClasses.count("VCircBend"), 0u);

  // The two head classes are also listed under themselves, so a lookup by class name works the
  // same way for them as for their short and sharp variants.
  const std::multimap<std::string, std::string> classAliases = {
      {"VFlatOvalBend", "VFlatOvalBend"},
      {"VFlatOvalShortBend", "VFlatOvalBend"},
      {"VFlatOvalSharpBend", "VFlatOvalBend"},
      {"VFlatOvalEasyBend", "VFlatOvalEasyBend"},
      {"VFlatOvalShortEasyBend", "VFlatOvalEasyBend"},
      {"VFlatOvalSharpEasyBend", "VFlatOvalEasyBend"}};
  EXPECT_EQ(builder.classAliases, classAliases);
}

TEST(MvProductBuilder, EightValueFormLeavesOutMissingParameters) {
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  // Negative values and NaN are both left out and the rest close up: 100 and 500, given first and
  // third, end up at positions 0 and 1. The stored vector therefore no longer tells which argument
  // a value came from.
  builder.AddItem("P", "D", 100, -1, 500, -1, NAN, -1, -1, -1);
  EXPECT_EQ(builder.Count(), 1);
  EXPECT_EQ(builder.dimensionParams.at("D"), (Values{100, 500}));
  EXPECT_EQ(builder.dimensionArtNrs.at("D"), "");
  EXPECT_EQ(builder.dimensionProducts.find("D")->second, "P");
}

TEST(MvProductBuilder, RepeatedSizeKeepsItsFirstValuesAndBothLinks) {
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  builder.AddItem("P", "D", {1, 2}, "first");
  // The second call adds only a link. Its three values and its article number are discarded, and
  // Count stays at 1 because it counts sizes, not links.
  builder.AddItem("P", "D", {3, 4, 5}, "second");
  EXPECT_EQ(builder.Count(), 1);
  EXPECT_EQ(builder.dimensionParams.at("D"), (Values{1, 2}));
  EXPECT_EQ(builder.dimensionArtNrs.at("D"), "first");
  EXPECT_EQ(builder.productDimensions.count("P"), 2u);
  EXPECT_EQ(builder.dimensionProducts.count("D"), 2u);
}

// The product id of a size: its first link; a size without one goes, in the US
// installation, to the text before its "- ", elsewhere to the fallback. The country is
// read once per process, so each runs in a child process of its own.
TEST(MvProductBuilder, ProductGroupOfASizeIsItsFirstLink) {
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  builder.AddItem("P2", "D", {1}, "");
  builder.AddItem("P1", "D", {1}, "");
  // P1 comes first by name but P2 was linked first, so the answer depends on the order of the
  // AddItem calls.
  EXPECT_EQ(builder.GetProductGroupName("D"), "P2");
}

// The parameter is a country code. It is written to the install file and also completes the name
// of the child test, so each country listed needs a DISABLED_ test of that name in UnlinkedSizes.
class UnlinkedSizeInCountry : public ::testing::TestWithParam<const char*> {};

TEST_P(UnlinkedSizeInCountry, TakesItsCountrysProductId) {
  const std::string country = GetParam();
  aerodux::test::TempDir install("install");
  aerodux::test::WriteFileBytes(install / "Application.txt", country + "\r\n");
  aerodux::test::ScopedEnv folder("CADHOST_INSTALL", install.path().string());
  std::string output;
  // For US this starts UnlinkedSizes.DISABLED_US. Google Test skips tests with that prefix in an
  // ordinary run, so they do not fail in the parent, whose country may differ. The child's output
  // is shown on failure.
  EXPECT_TRUE(aerodux::test::RunChildTest("UnlinkedSizes.DISABLED_" + country, &output)) << output;
}

INSTANTIATE_TEST_SUITE_P(Countries, UnlinkedSizeInCountry, ::testing::Values("US", "SE"));

TEST(UnlinkedSizes, DISABLED_US) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "US");
  MvProductBuilder builder;
  // The cut is made at a dash followed by a blank, so AX- 100 gives AX. AX-100 has no blank after
  // its dash and is returned whole.
  EXPECT_EQ(builder.GetProductGroupName("AX- 100"), "AX");
  EXPECT_EQ(builder.GetProductGroupName("AX-100"), "AX-100");
}

TEST(UnlinkedSizes, DISABLED_SE) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "SE");
  MvProductBuilder builder;
  // The same text that is cut to AX under US is not split here; the fallback id replaces it
  // entirely.
  EXPECT_EQ(builder.GetProductGroupName("AX- 100"), CatalogueCode(MvCatalogueCodeRole::FallbackProductId));
}

// The generic product data's definitions, emptied again after each test.
class GenericDefinitions : public ::testing::Test {
 protected:
  // The list outlives the fixture, and definitions left in it would turn up in later tests of the
  // same process. The builders are locals of the test bodies and are gone by now, so none is left
  // holding pointers to the cleared elements.
  ~GenericDefinitions() override { generic.clear(); }
  // The returned reference stays valid while more definitions are added, because a std::list does
  // not move its elements. The test below keeps two such references and compares their addresses
  // later.
  MvProductDefinition& AddGeneric(const std::string& name) {
    generic.emplace_back().Name = name;
    return generic.back();
  }
  // A reference to the singleton's own list, so what AddGeneric appends is what the builder finds.
  std::list<MvProductDefinition>& generic = MvTubeSettings::Instance().productDefinitions;
};

TEST_F(GenericDefinitions, EmptyCatalogueTakesEveryGenericDefinitionOnce) {
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  MvProductDefinition& first = AddGeneric("Box");
  MvProductDefinition& other = AddGeneric("Cone");
  AddGeneric("Box");
  // Three generic definitions give two entries: the first Box wins and the second is ignored. The
  // entries point at the generic objects themselves, so these must stay alive as long as the
  // builder uses them.
  const auto& definitions = builder.GetProductDefinitions(nullptr);
  ASSERT_EQ(definitions.size(), 2u);
  EXPECT_EQ(definitions.at("Box"), &first);
  EXPECT_EQ(definitions.at("Cone"), &other);
}

// A loader that is still at work when the definitions are asked for: it yields a while
// before it adds its definition, so a caller that did not wait would miss it.
void SlowLoader(MvProjectSettings*) {
  for (int i = 0; i < 20000; ++i) std::this_thread::yield();
  // Adds to the list that the fixture holds by reference, so its destructor removes this entry
  // too.
  MvTubeSettings::Instance().productDefinitions.emplace_back().Name = "Late";
}

TEST_F(GenericDefinitions, AskingWaitsForTheLoaderThread) {
  aerodux::test::ScopedEnv onThread("AERODUX", std::nullopt);
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  // The test does not join or wait by itself. GetProductDefinitions has to let the loader finish
  // before it looks at the generic list, otherwise it would return an empty map.
  StartTubeSettingsLoading(SlowLoader, nullptr);
  const auto& definitions = builder.GetProductDefinitions(nullptr);
  ASSERT_EQ(definitions.size(), 1u);
  EXPECT_EQ(definitions.begin()->first, "Late");
}

TEST_F(GenericDefinitions, DefinitionsOfTheCatalogueFileKeepTheGenericOnesOut) {
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  auto own = std::make_unique<MvProductDefinition>();
  own->Name = "FromFile";
  // KeepDefinition takes over the unique_ptr and its result goes into the map, so ownership lies
  // with the builder and the map only refers to the definition.
  builder.productDefinitions.emplace("FromFile", builder.KeepDefinition(std::move(own)));
  AddGeneric("Box");
  // The map already has an entry, so the generic Box is not merged in; the generic list is only a
  // source for a catalogue without definitions of its own.
  const auto& definitions = builder.GetProductDefinitions(nullptr);
  ASSERT_EQ(definitions.size(), 1u);
  EXPECT_EQ(definitions.begin()->first, "FromFile");
}

}  // namespace
