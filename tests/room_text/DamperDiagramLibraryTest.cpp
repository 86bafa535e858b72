// The damper diagram file: its bytes, its round trip, old and new versions, the second
// name form, duplicates, damaged files and writes that cannot complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "calc/MvDiagram.h"
#include "calc/MvGrillDiagram.h"
#include "calc/MvSoundPointDiagram.h"
#include "calc/MvStandardDiagram.h"
#include "filing/MvFileFiler.h"
#include "room_text/DamperDiagramLibrary.h"
#include "support/Bytes.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::Bytes;
using aerodux::test::ReadFileBytes;
using aerodux::test::WriteFileBytes;

// A standard diagram of one curve at position 90 (k 8, n 0.5, one point each) with a
// correction of -3 dB at 63 Hz.
std::unique_ptr<MvStandardDiagram> OneCurve(double k = 8.0) {
  auto diagram = std::make_unique<MvStandardDiagram>();
  diagram->SetPressure(90, k, 0.5);
  diagram->SetPressureData(90, {10.0}, {20.0});
  diagram->SetSound(90, {10.0}, {30.0});
  MvSoundArray corrections;
  corrections.SetAt(0, -3.0);
  diagram->SetCorrFactors(corrections);
  return diagram;
}

// The record of OneCurve as the diagram files it.
Bytes& OneCurveRecord(Bytes& bytes, double k = 8.0) {
  bytes.Int(0).Bool(true);  // the kind it records, the closed-curve flag
  bytes.Double(-3.0).Double(0.0);
  for (int band = 1; band < 8; ++band) bytes.Double(0.0).Double(0.0);  // correction, attenuation
  bytes.Int(1).Int(90).Double(k).Double(0.5);                          // one curve: position, k, n
  bytes.Int(1).Double(10.0);   // sound flows
  bytes.Int(1).Double(10.0);   // pressure flows
  bytes.Int(1).Double(30.0);   // sound levels
  bytes.Int(1).Double(20.0);   // pressures
  return bytes;
}

class DamperFile : public ::testing::Test {
 protected:
  std::string Path(const char* name = "damper.qpd") const { return (folder / name).string(); }

  bool Write(const DamperDiagramLibrary& library, const std::string& path) {
    MvFileFiler filer;
    filer.SetFileName(path.c_str(), MvFileFiler::eWrite);
    return WriteDamperData(library, filer);
  }
  bool Read(DamperDiagramLibrary& library, const std::string& bytes, bool bothForms = false) {
    WriteFileBytes(Path("read.qpd"), bytes);
    MvFileFiler filer;
    EXPECT_EQ(filer.SetFileName(Path("read.qpd").c_str(), MvFileFiler::eRead), MvDef::eOk);
    return ReadDamperData(library, filer, bothForms);
  }
  // The curve k of a standard entry, or -1 when the entry is missing or of another kind.
  static double K(const DamperDiagramLibrary& library, const std::string& name) {
    const MvDiagram* diagram = library.Find(name);
    if (diagram == nullptr || diagram->IsKindOf() != MvDef::eStandardDiagram || diagram->GetCurves().empty())
      return -1.0;
    return diagram->GetCurves().begin()->second->k;
  }

  aerodux::test::TempDir folder{"damper-file"};
};

TEST_F(DamperFile, TheWrittenBytesAreThoseOfTheFormat) {
  DamperDiagramLibrary library;
  library.Add("D-1", OneCurve());
  ASSERT_TRUE(Write(library, Path()));
  Bytes expected;
  expected.String("MvDamperData").Int(600).String("D-1").Int(0);
  OneCurveRecord(expected);
  EXPECT_EQ(ReadFileBytes(Path()), expected.data);

  DamperDiagramLibrary read;
  ASSERT_TRUE(Read(read, expected.data));
  ASSERT_EQ(read.GetEntries().size(), 1u);
  EXPECT_EQ(K(read, "D-1"), 8.0);
  const MvCurveData& curve = *read.Find("D-1")->GetCurves().at(90);
  EXPECT_EQ(curve.pressures, std::vector<double>{20.0});
  EXPECT_EQ(read.Find("D-1")->GetCorrFactors().GetAt(0), -3.0);
}

TEST_F(DamperFile, EveryKindComesBackAsWritten) {
  DamperDiagramLibrary library;
  library.Add("B standard", OneCurve());
  library.Add("A grille", std::make_unique<MvGrillDiagram>());
  auto points = std::make_unique<MvSoundPointDiagram>();
  points->SetPressure(0, 2.0, 2.0);
  library.Add("C points", std::move(points));
  ASSERT_TRUE(Write(library, Path()));
  const std::string written = ReadFileBytes(Path());

  DamperDiagramLibrary read;
  ASSERT_TRUE(Read(read, written));
  ASSERT_EQ(read.GetEntries().size(), 3u);
  EXPECT_EQ(read.Find("A grille")->IsKindOf(), MvDef::eGrillDiagram);
  EXPECT_EQ(read.Find("B standard")->IsKindOf(), MvDef::eStandardDiagram);
  EXPECT_EQ(read.Find("C points")->IsKindOf(), MvDef::eSoundPointDiagram);
  ASSERT_TRUE(Write(read, Path("again.qpd")));
  EXPECT_EQ(ReadFileBytes(Path("again.qpd")), written);
}

TEST_F(DamperFile, VersionsAndTags) {
  // Before version 500 the entries carry no kind: every one is a standard diagram.
  Bytes old;
  old.String("MvDamperData").Int(499).String("A");
  OneCurveRecord(old, 1.0).String("B");
  OneCurveRecord(old, 2.0);
  DamperDiagramLibrary library;
  ASSERT_TRUE(Read(library, old.data));
  EXPECT_EQ(K(library, "A"), 1.0);
  EXPECT_EQ(K(library, "B"), 2.0);

  // A kind that is neither standard nor sound point is read as a grille.
  Bytes grille;
  grille.String("MvDamperData").Int(600).String("G").Int(7);
  grille.Int(1).Bool(true);  // a grille record: kind, flag, spectra, area, value, flow limits
  for (int band = 0; band < 8; ++band) grille.Double(0.0).Double(0.0);
  grille.Doubles({0.05, 0.0, 10.0, 100.0});
  DamperDiagramLibrary read;
  ASSERT_TRUE(Read(read, grille.data));
  ASSERT_NE(read.Find("G"), nullptr);
  EXPECT_EQ(read.Find("G")->IsKindOf(), MvDef::eGrillDiagram);

  for (const auto& [tag, version] : {std::pair{"MvDamperData", 601}, {"MvLitt", 600}, {"mvdamperdata", 600}}) {
    Bytes refused;
    refused.String(tag).Int(version).String("A").Int(0);
    OneCurveRecord(refused);
    DamperDiagramLibrary kept;
    kept.Add("K", OneCurve(5.0));
    EXPECT_FALSE(Read(kept, refused.data)) << tag << " " << version;
    EXPECT_EQ(kept.GetEntries().size(), 1u);
    EXPECT_EQ(K(kept, "K"), 5.0);
  }
  DamperDiagramLibrary empty;
  EXPECT_TRUE(Read(empty, Bytes().String("MvDamperData").Int(600).data));
  EXPECT_TRUE(empty.GetEntries().empty());
  EXPECT_FALSE(Read(empty, ""));
}

TEST_F(DamperFile, BothNameFormsAndDuplicates) {
  struct Case {
    const char* name;
    const char* other;  // null: no second entry
  };
  const Case cases[] = {
      {"A-100-200", "A 100 200"},
      {"A 100-200", "A-100-200"},
      {"A 100 200", "A-100-200"},
      {"A100", nullptr},
  };
  for (const Case& c : cases) {
    Bytes file;
    file.String("MvDamperData").Int(600).String(c.name).Int(0);
    OneCurveRecord(file);
    DamperDiagramLibrary plain;
    ASSERT_TRUE(Read(plain, file.data));
    EXPECT_EQ(plain.GetEntries().size(), 1u) << c.name;
    DamperDiagramLibrary both;
    ASSERT_TRUE(Read(both, file.data, true));
    EXPECT_EQ(K(both, c.name), 8.0) << c.name;
    EXPECT_EQ(both.GetEntries().size(), c.other != nullptr ? 2u : 1u) << c.name;
    if (c.other == nullptr) continue;
    EXPECT_EQ(K(both, c.other), 8.0) << c.name;
    EXPECT_NE(both.Find(c.other), both.Find(c.name));  // a copy of its own
  }

  // Two entries of one name keep the first diagram.
  Bytes twice;
  twice.String("MvDamperData").Int(600).String("X").Int(0);
  OneCurveRecord(twice, 1.0).String("X").Int(0);
  OneCurveRecord(twice, 2.0);
  DamperDiagramLibrary library;
  ASSERT_TRUE(Read(library, twice.data));
  EXPECT_EQ(K(library, "X"), 1.0);
  EXPECT_FALSE(library.Add("X", OneCurve(3.0)));
  EXPECT_FALSE(library.Add("Y", nullptr));
  EXPECT_EQ(K(library, "X"), 1.0);
}

TEST_F(DamperFile, ADamagedFileKeepsTheCompleteEntriesBeforeTheDamage) {
  Bytes file;
  file.String("MvDamperData").Int(600).String("FIRST").Int(0);
  OneCurveRecord(file, 1.0);
  const std::size_t firstEnd = file.data.size();
  file.String("SECOND").Int(0);
  OneCurveRecord(file, 2.0);
  const std::size_t cuts[] = {
      firstEnd + 3,                  // inside the second name
      firstEnd + 11 + 2,             // inside its kind
      file.data.size() - 8,          // inside its record
  };
  for (const std::size_t cut : cuts) {
    DamperDiagramLibrary library;
    EXPECT_FALSE(Read(library, file.data.substr(0, cut))) << cut;
    EXPECT_EQ(K(library, "FIRST"), 1.0) << cut;
    EXPECT_EQ(library.Find("SECOND"), nullptr) << cut;
  }
  // A negative list count in the second record is refused the same way.
  Bytes negative;
  negative.String("MvDamperData").Int(600).String("FIRST").Int(0);
  OneCurveRecord(negative, 1.0).String("SECOND").Int(0).Int(0).Bool(true);
  for (int band = 0; band < 8; ++band) negative.Double(0.0).Double(0.0);
  negative.Int(-1);
  DamperDiagramLibrary library;
  EXPECT_FALSE(Read(library, negative.data));
  EXPECT_EQ(library.GetEntries().size(), 1u);
}

TEST_F(DamperFile, AWriteThatCannotCompleteLeavesTheTargetAsItWas) {
  DamperDiagramLibrary library;
  library.Add("D-1", OneCurve());
  const std::string missingFolder = (folder.path() / "missing" / "damper.qpd").string();
  EXPECT_FALSE(Write(library, missingFolder));
  EXPECT_FALSE(std::filesystem::exists(missingFolder));

  ASSERT_TRUE(Write(library, Path()));
  const std::string before = ReadFileBytes(Path());
  // A plain diagram would read back as a grille: nothing is written.
  DamperDiagramLibrary plain;
  plain.Add("A", OneCurve());
  plain.Add("P", std::make_unique<MvDiagram>());
  EXPECT_FALSE(Write(plain, Path()));
  EXPECT_EQ(ReadFileBytes(Path()), before);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 1u);  // no temporary file left behind
}

TEST(DamperLibrary, TakeHandsTheDiagramOut) {
  DamperDiagramLibrary library;
  library.Add("A", OneCurve());
  const MvDiagram* held = library.Find("A");
  std::unique_ptr<MvDiagram> taken = library.Take("A");
  EXPECT_EQ(taken.get(), held);
  EXPECT_EQ(library.Find("A"), nullptr);
  EXPECT_EQ(library.Take("A"), nullptr);
}

}  // namespace
