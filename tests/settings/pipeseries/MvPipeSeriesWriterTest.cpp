/*
 * Checks writing the pipe-series store and the global serie to disk, and the rule for where they
 * may be written. The fixture points APPDATA at a temporary folder, so the user's folder lies
 * inside it. A test fills the shared state, calls an updater with a backslash path, and looks at
 * the file through its host path, as exact bytes, through xmllint or by reading it back. Other
 * tests give targets with a wrong folder, name or form and expect a refusal.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PipeSeriesTestSupport.h"
#include "dataproduct/MvTubeSettings.h"
#include "settings/MvInstallation.h"
#include "settings/MvPipeSerieLookup.h"
#include "settings/MvPipeSeriesTarget.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using pipeseries_test::Item;
using pipeseries_test::PipeSeriesTest;
using pipeseries_test::ScopedEnv;
using pipeseries_test::Serie;

MvPipeSeries& Store() { return MvTubeSettings::Instance().pipeSeries; }

// The user's folder lies in the test's folder; the writers may write there.
class PipeSeriesWriterTest : public PipeSeriesTest {
 protected:
  void SetUp() override {
    PipeSeriesTest::SetUp();
    // Must match the folder that MvInstallation::UserDir derives from APPDATA; an update into a
    // missing folder answers false.
    std::filesystem::create_directories(dir / "Mervik" / "Aerodux" / "6.0");
  }

  std::string UserPath(const std::string& name) const {
    return MvInstallation::UserDir() + "\\" + name;
  }
  // The same place that UserPath names, but as the host's file system spells it, so the bytes can
  // be read directly.
  std::filesystem::path HostFile(const std::string& name) const {
    return dir / "Mervik" / "Aerodux" / "6.0" / name;
  }
  void ExpectWellFormed(const std::filesystem::path& file) const {
    // Needs xmllint at this fixed path; a non-zero exit code means the XML is not well-formed.
    const auto result = RunProcess("/usr/bin/xmllint", {"--noout", file.string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
  }

  // The base class's dir is built before this member, so its path is ready here, and the variable
  // is restored before dir is destroyed.
  ScopedEnv appData{"APPDATA", dir.path().string()};
};

TEST_F(PipeSeriesWriterTest, StoreIsWrittenAsTheFileLayoutSays) {
  MvPipeSerie serie = Serie("Cu & co", {Item("Cu", "15", "30")});
  serie.Discipline = "Piping";
  Store().Data = {serie};
  ASSERT_TRUE(UpdatePipeSeries(UserPath("PipeSeries_user.xml")));
  EXPECT_EQ(Store().Name, "Settings");
  // The whole text is compared, so the order of the elements counts too. Item turns nominal 15
  // into 151 to 159, which makes swapped fields visible, and the & of the name must be escaped.
  EXPECT_EQ(ReadFileBytes(HostFile("PipeSeries_user.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<MvPipeSeries><Name>Settings</Name><Data><MvPipeSerie><Name>Cu &amp; co</Name>"
            "<Discipline>Piping</Discipline><Data><MvPipeItem><SeriesName>Cu</SeriesName>"
            "<Material>Copper</Material><Discipline>Piping</Discipline>"
            "<NominalDimension>15</NominalDimension><NominalDimensionInch>i15"
            "</NominalDimensionInch><OuterDiameter>151</OuterDiameter>"
            "<InnerDiameter>152</InnerDiameter><WallThickness>153</WallThickness>"
            "<WeightPerMeter>154</WeightPerMeter><StandardLength>155</StandardLength>"
            "<Ytrahet>156</Ytrahet><BendRadius>30</BendRadius>"
            "<ReductionAngle>157</ReductionAngle><BranchLengthDiameter>158"
            "</BranchLengthDiameter><LengthExpansionFactor>159</LengthExpansionFactor>"
            "</MvPipeItem></Data></MvPipeSerie></Data></MvPipeSeries>\n");
  ExpectWellFormed(HostFile("PipeSeries_user.xml"));
}

TEST_F(PipeSeriesWriterTest, StoreReadsBackEqual) {
  // Covers a serie without items and the single byte E4, which is not valid UTF-8 by itself while
  // the file declares UTF-8: it must be converted on writing and back on reading.
  Store().Data = {Serie("A", {Item("A", "15"), Item("A", "20")}), Serie("B", {}),
                  Serie("C", {Item("C", "\xE4 22")})};
  ASSERT_TRUE(UpdatePipeSeries(UserPath("PipeSeries_user.xml")));
  ExpectWellFormed(HostFile("PipeSeries_user.xml"));
  const MvPipeSeries written = Store();
  // Emptying the store clears its name, without which GetPipeSeries would answer the content in
  // memory and not read the file.
  Store() = MvPipeSeries();
  MvPipeSeries* read = GetPipeSeries(UserPath("PipeSeries_user.xml"));
  EXPECT_EQ(read->Name, "Settings");
  ASSERT_EQ(read->Data.size(), written.Data.size());
  for (std::size_t i = 0; i < written.Data.size(); ++i) {
    EXPECT_EQ(read->Data[i].Name, written.Data[i].Name);
    ASSERT_EQ(read->Data[i].Data.size(), written.Data[i].Data.size());
    for (std::size_t j = 0; j < written.Data[i].Data.size(); ++j) {
      EXPECT_TRUE(read->Data[i].Data[j] == written.Data[i].Data[j]);
      EXPECT_EQ(read->Data[i].Data[j].Discipline, written.Data[i].Data[j].Discipline);
    }
  }
}

TEST_F(PipeSeriesWriterTest, GlobalSerieIsWrittenWithItsPathAndReadsBack) {
  const std::string source = WriteXml(
      "source.xml", "<Pipes><Data>" + pipeseries_test::ItemXml(Item("S", "15", "30")) +
                        pipeseries_test::ItemXml(Item("S", "20", "40")) + "</Data></Pipes>");
  ASSERT_EQ(GlobalPipeSerie(source)->Data.size(), 2u);
  const std::string target = UserPath("PipeSeries.xml");
  ASSERT_TRUE(UpdateGlobalPipeSerie(target));
  EXPECT_EQ(GlobalPipeSerie(target)->Name, target);
  ExpectWellFormed(HostFile("PipeSeries.xml"));
  const std::string bytes = ReadFileBytes(HostFile("PipeSeries.xml"));
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MvPipeSerie><Name>" + target +
                            "</Name><Discipline/><Data><MvPipeItem>",
                        0),
            0u)
      << bytes;
  MvPipeSerie read;
  ASSERT_TRUE(read.Parse(target.c_str(), nullptr));
  ASSERT_EQ(read.Data.size(), 2u);
  EXPECT_TRUE(read.Data[0] == Item("S", "15", "30"));
  EXPECT_TRUE(read.Data[1] == Item("S", "20", "40"));
}

TEST_F(PipeSeriesWriterTest, WritersRefuseTargetsAProjectFileCouldCraft) {
  Store().Data = {Serie("A", {Item("A", "15")})};
  const std::string outside = (dir / "PipeSeries_user.xml").string();
  const std::string wrongName = UserPath("Other.xml");
  // The first has an allowed name in a wrong folder, the second a wrong name in the right folder.
  for (const std::string& target : {outside, wrongName}) {
    EXPECT_FALSE(UpdatePipeSeries(target)) << target;
    EXPECT_FALSE(UpdateGlobalPipeSerie(target)) << target;
    EXPECT_NE(GlobalPipeSerie(target)->Name, target);
  }
  // A successful update sets this name to "Settings"; a refused one must leave the store alone.
  EXPECT_EQ(Store().Name, "");
  EXPECT_FALSE(std::filesystem::exists(dir / "PipeSeries_user.xml"));
  EXPECT_FALSE(std::filesystem::exists(HostFile("Other.xml")));
}

TEST_F(PipeSeriesWriterTest, UnwritableTargetAnswersFalse) {
  // The target is allowed by folder and name, so the false comes from the folder that does not
  // exist.
  EXPECT_FALSE(UpdatePipeSeries(MvInstallation::UserDir() + "\\missing\\PipeSeries_user.xml"));
}

TEST_F(PipeSeriesWriterTest, TargetsLieInTheDatabaseOrUserFolderUnderTheirTwoNames) {
  const std::string user = MvInstallation::UserDir();
  const std::string db = MvInstallation::DatabaseDir();
  // Both separators and another letter case in the name pass; "." and ".." do not, nor does a path
  // where the folder text is not followed by a separator.
  const struct {
    std::string path;
    bool allowed;
  } cases[] = {
      {user + "\\PipeSeries.xml", true},
      {user + "\\PipeSeries_user.xml", true},
      {user + "/sub/pipeseries_USER.xml", true},
      {db + "\\PipeSeries.xml", true},
      {db + "\\SE\\PipeSeries.xml", true},
      {user + "\\PipeSeries.xml.bak", false},
      {user + "\\products.qpd", false},
      {user + "\\..\\PipeSeries.xml", false},
      {user + "\\sub\\..\\..\\PipeSeries.xml", false},
      {user + "\\.\\PipeSeries.xml", false},
      {user + "PipeSeries.xml", false},
      {user, false},
      {"PipeSeries.xml", false},
      {"/etc/PipeSeries.xml", false},
      {"", false},
      // The writers pass the path on as a C string: it would end at the zero.
      {user + "\\products.qpd" + std::string(1, '\0') + "\\PipeSeries.xml", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPipeSeriesTarget(c.path), c.allowed) << c.path;
}

TEST_F(PipeSeriesTest, WithoutAUserFolderOnlyTheDatabaseFolderIsATarget) {
  ScopedEnv noAppData("APPDATA", std::nullopt);
  // This is what the user path would become if a missing APPDATA counted as an empty text.
  EXPECT_FALSE(IsPipeSeriesTarget("\\Mervik\\Aerodux\\6.0\\PipeSeries.xml"));
  EXPECT_TRUE(IsPipeSeriesTarget(MvInstallation::DatabaseDir() + "\\PipeSeries.xml"));
}

}  // namespace
