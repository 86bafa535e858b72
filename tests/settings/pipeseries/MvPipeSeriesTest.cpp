/*
 * Checks the two process-wide holders of pipe series: the user's store, read through GetPipeSeries
 * and GetPipeSerie, and the single global serie, read through GlobalPipeSerie. The store is read
 * once, whatever path comes later, while the global serie is read again when the path changes. In
 * both the Name field doubles as the mark of what has been loaded, so tests look at it to learn
 * whether a read took place. The last test copies materials from a global serie into the store.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PipeSeriesTestSupport.h"
#include "dataproduct/MvTubeSettings.h"
#include "settings/MvPipeSerieLookup.h"
#include "settings/MvPipes.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::WriteFileBytes;
using pipeseries_test::Item;
using pipeseries_test::ItemXml;
using pipeseries_test::PipeSeriesTest;
using pipeseries_test::Serie;

MvPipeSeries& Store() { return MvTubeSettings::Instance().pipeSeries; }

std::string SerieXml(const std::string& name, const std::string& items) {
  return "<MvPipeSerie><Name>" + name + "</Name><Discipline>Piping</Discipline><Data>" + items +
         "</Data></MvPipeSerie>";
}

class PipeSeriesStoreTest : public PipeSeriesTest {
 protected:
  // The root is called Anything and has a name of its own, to show that the root's tag is not
  // checked and that its name gives way to "Settings" after a good read.
  std::string UserFile() const {
    return WriteXml("user.xml", "<Anything><Name>Mine</Name><Data>" +
                                    SerieXml("PN10", ItemXml(Item("PN10", "15"))) +
                                    SerieXml("Pn16", ItemXml(Item("Pn16", "20"))) +
                                    "</Data></Anything>");
  }
};

TEST_F(PipeSeriesStoreTest, LooksUpASeriesIgnoringLetterCase) {
  const std::string path = UserFile();
  MvPipeSerie* serie = GetPipeSerie("pn10", path);
  ASSERT_NE(serie, nullptr);
  EXPECT_EQ(serie->Name, "PN10");
  EXPECT_EQ(serie->Discipline, "Piping");
  ASSERT_EQ(serie->Data.size(), 1u);
  EXPECT_EQ(serie->Data[0].NominalDimension, "15");
  EXPECT_EQ(Store().Name, "Settings");
  // The answer points into the store's own list, so it lasts only as long as that list is left
  // unchanged.
  EXPECT_EQ(GetPipeSerie("PN16", path), &Store().Data[1]);
  EXPECT_EQ(GetPipeSerie("PN20", path), nullptr);
}

TEST_F(PipeSeriesStoreTest, NullOrEmptyNameReadsNoFile) {
  const std::string path = UserFile();
  EXPECT_EQ(GetPipeSerie(nullptr, path), nullptr);
  EXPECT_EQ(GetPipeSerie("", path), nullptr);
  // A read would have left a name here, so the empty name shows the file was not touched.
  EXPECT_EQ(Store().Name, "");
  EXPECT_TRUE(Store().Data.empty());
}

TEST_F(PipeSeriesStoreTest, StoreIsReadOnceEvenWhenThePathChanges) {
  const std::string path = UserFile();
  ASSERT_EQ(GetPipeSeries(path)->Data.size(), 2u);
  const std::string other = WriteXml("other.xml", "<r><Data>" + SerieXml("X", "") + "</Data></r>");
  EXPECT_EQ(GetPipeSeries(other)->Data.size(), 2u);
  EXPECT_EQ(GetPipeSerie("X", other), nullptr);
}

TEST_F(PipeSeriesStoreTest, FailedReadKeepsWhatTheParseLeft) {
  // A failed read still answers the store, not null, and with the name empty a later call can try
  // again.
  EXPECT_EQ(GetPipeSeries(PathOf("missing.xml")), &Store());
  EXPECT_EQ(Store().Name, "");
  // Without "Data" the parse fails after "Name" was read: that name now counts as loaded.
  const std::string broken = WriteXml("broken.xml", "<r><Name>N</Name></r>");
  GetPipeSeries(broken);
  EXPECT_EQ(Store().Name, "N");
  // The file is good, but the name N left behind stops the read, so the list stays empty.
  EXPECT_TRUE(GetPipeSeries(UserFile())->Data.empty());
}

class GlobalPipeSerieTest : public PipeSeriesTest {
 protected:
  std::string GlobalFile(const std::string& name, const std::string& items) const {
    return WriteXml(name, "<Pipes><Other>x</Other><Data>" + items + "</Data></Pipes>");
  }
};

TEST_F(GlobalPipeSerieTest, SamePathIsReadOnceAnotherPathAgain) {
  const std::string first = GlobalFile("a.xml", ItemXml(Item("S", "15")));
  MvPipeSerie* global = GlobalPipeSerie(first);
  ASSERT_EQ(global->Data.size(), 1u);
  EXPECT_EQ(global->Name, first);
  EXPECT_EQ(global->Discipline, "");
  // The file now holds two items under the same path; the size of 1 below shows it was not read
  // again.
  GlobalFile("a.xml", ItemXml(Item("S", "15")) + ItemXml(Item("S", "20")));
  EXPECT_EQ(GlobalPipeSerie(first)->Data.size(), 1u);
  const std::string second = GlobalFile("b.xml", ItemXml(Item("T", "20")) + ItemXml(Item("T", "25")));
  // The same object is filled again, so pointers kept from the earlier call see the new items.
  EXPECT_EQ(GlobalPipeSerie(second), global);
  ASSERT_EQ(global->Data.size(), 2u);
  EXPECT_EQ(global->Data[1].SeriesName, "T");
  EXPECT_EQ(global->Name, second);
}

TEST_F(GlobalPipeSerieTest, FailedParseKeepsTheItemsAndMissingDataFails) {
  const std::string good = GlobalFile("good.xml", ItemXml(Item("S", "15")));
  ASSERT_EQ(GlobalPipeSerie(good)->Data.size(), 1u);
  WriteFileBytes(dir / "bad.xml", "<Pipes><Data>");
  const std::string noData = WriteXml("nodata.xml", "<Pipes><Name>x</Name></Pipes>");
  // Unclosed XML, a missing Data element and a missing file fail alike: the old path and item stay
  // together.
  for (const std::string& path : {PathOf("bad.xml"), noData, PathOf("missing.xml")}) {
    MvPipeSerie* global = GlobalPipeSerie(path);
    EXPECT_EQ(global->Name, good) << path;
    EXPECT_EQ(global->Data.size(), 1u) << path;
  }
}

TEST_F(GlobalPipeSerieTest, EmptyDataIsASerieWithoutItems) {
  GlobalPipeSerie(GlobalFile("one.xml", ItemXml(Item("S", "15"))));
  const std::string empty = WriteXml("empty.xml", "<Pipes><Data/></Pipes>");
  MvPipeSerie* global = GlobalPipeSerie(empty);
  EXPECT_EQ(global->Name, empty);
  EXPECT_TRUE(global->Data.empty());
}

TEST_F(GlobalPipeSerieTest, ItemWithoutExpansionFactorEndsItsList) {
  const std::string path = GlobalFile(
      "three.xml", ItemXml(Item("S", "15")) + ItemXml(Item("S", "20")) +
                       ItemXml(Item("S", "25"), false) + ItemXml(Item("S", "32")));
  MvPipeSerie* global = GlobalPipeSerie(path);
  EXPECT_EQ(global->Name, path);
  // The third item lacks its last child, so it and the good fourth are dropped; the read still
  // succeeds, as the name shows.
  ASSERT_EQ(global->Data.size(), 2u);
  EXPECT_TRUE(global->Data[0] == Item("S", "15"));
  EXPECT_EQ(global->Data[0].Discipline, "Piping");
  EXPECT_EQ(global->Data[1].NominalDimension, "20");
}

TEST_F(GlobalPipeSerieTest, SampleDataReadsWhole) {
  const std::string path = std::string(AERODUX_SOURCE_DIR) + "/data/Db/PipeSeries.xml";
  MvPipeSerie* global = GlobalPipeSerie(path);
  ASSERT_EQ(global->Name, path);
  ASSERT_GE(global->Data.size(), 10u);
  for (const MvPipeItem& item : global->Data) {
    EXPECT_EQ(item.Discipline, "Piping");
    EXPECT_GT(PipeItemNumber(item.OuterDiameter), PipeItemNumber(item.InnerDiameter));
    EXPECT_GT(PipeItemNumber(item.BendRadius), 0.0);
    EXPECT_FALSE(item.LengthExpansionFactor.empty());
  }
}

TEST_F(PipeSeriesTest, LocalMaterialsComeFromTheFirstGlobalItemOfTheirSeries) {
  MvPipeSerie global = Serie("", {Item("S1", "15"), Item("S1", "20"), Item("S3", "15")});
  global.Data[0].Material = "M1";
  global.Data[1].Material = "M2";
  global.Data[2].Material = "M3";
  Store().Data = {Serie("A", {Item("S1", "25"), Item("S2", "25")}), Serie("B", {Item("S1", "32")})};
  EXPECT_TRUE(UpdateLocalPipeserieFromGlobal(nullptr, &global));
  // S1 occurs twice in the global serie, with M1 and M2; the first one wins.
  EXPECT_EQ(Store().Data[0].Data[0].Material, "M1");
  // S2 has no global item, so the material given by Item stays.
  EXPECT_EQ(Store().Data[0].Data[1].Material, "Copper");
  EXPECT_EQ(Store().Data[1].Data[0].Material, "M1");
  EXPECT_EQ(Store().Name, "");
}

}  // namespace
