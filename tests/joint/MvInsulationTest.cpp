/*
 * Follows insulation from layers and segments up to template files and pipe series entries. A
 * segment holds external and internal layers plus a start and end along the product, and these
 * limits count only when the insulation is partial. The tests cover thickness queries, picking and
 * stretching segments, and records whose fields depend on the version passed to the reader.
 * Template tests add a tag and version in front of the record and check that a refused read
 * changes nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "JointTestClasses.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"
#include "joint/MvInsulationTemplate.h"
#include "joint/_PipeSerieInsulationInfo.h"
#include "support/TestSupport.h"

namespace {

class InsulationTest : public JointRegistryTest {
 protected:
  void SetUp() override {
    JointRegistryTest::SetUp();
    MvInsulation::ClassInit();
    // The base fixture has already built the hierarchy, before MvInsulation was registered, so it
    // is built a second time to include it.
    MvObjectClass::BuildHierarchy();
  }
};

// Fills texts, limits, layers on both sides and eight different factors, 0.1 to 0.8, so that a
// copy or round trip that drops or swaps one of the checked fields shows up.
MvInsulationSegment FullSegment() {
  MvInsulationSegment s;
  s.AddLayer(30, true, "wool").tagText = "IMP";
  s.AddLayer(20, true, "foil");
  s.AddLayer(5, false, "lining");
  s.text1 = "t1";
  s.text2 = "t2";
  s.text3 = "t3";
  s.text4 = "t4";
  s.hard = false;
  s.start = 100;
  s.end = 400;
  for (int i = 0; i < 8; ++i) s.AbsorbtionFactors()[i] = 0.1 * (i + 1);
  return s;
}

TEST_F(InsulationTest, Thicknesses) {
  MvInsulation none;
  EXPECT_EQ(none.ExternalThickness(), 0);
  EXPECT_FALSE(none.IsHard());
  EXPECT_FALSE(none.IsPartial());
  // With no segments there is no index to return, even when the nearest one is asked for.
  EXPECT_EQ(none.PickSegment(AcGePoint3d(), MvSituation(), 100, true), -1);
  MvInsulation ins;
  // The thickness comes from the first segment with a positive value: -10 and 0 are passed over
  // and 30 is taken, neither the maximum of 50 nor the sum of 80.
  ins.AddSingleLayerSegment(-10, false, true);
  ins.AddSingleLayerSegment(0, false, true);
  ins.AddSingleLayerSegment(30, false, true);
  ins.AddSingleLayerSegment(50, false, true);
  EXPECT_EQ(ins.ExternalThickness(), 30);
  MvInsulation lining;
  lining.AddSingleLayerSegment(50, true, false);
  EXPECT_EQ(lining.InternalThickness(), 50);
  EXPECT_EQ(lining.ExternalThickness(), 0);
  EXPECT_TRUE(lining.IsHard());
}

TEST_F(InsulationTest, AddSegmentCopiesEverything) {
  MvInsulationSegment source = FullSegment();
  MvInsulation ins;
  // The result is the index of the new segment, and the second argument marks the insulation as
  // partial.
  EXPECT_EQ(ins.AddSegment(source, true), 0);
  const MvInsulationSegment& copy = ins.segments[0];
  EXPECT_EQ(copy.externalLayers.size(), 2u);
  EXPECT_EQ(copy.externalLayers[0].tagText, "IMP");
  EXPECT_EQ(copy.text4, "t4");
  EXPECT_EQ(copy.end, 400);
  EXPECT_EQ(copy.absorbtionFactors, source.absorbtionFactors);
  EXPECT_TRUE(ins.IsPartial());
}

// A segment record with one external layer, laid out as a writer of that version did.
void WriteSegmentAt(MvFiler* filer, int version) {
  filer->WriteItem("t1");
  filer->WriteItem("t2");
  filer->WriteItem(false);
  filer->WriteItem(1);
  filer->WriteItem(0);
  filer->WriteItem("wool");
  filer->WriteItem(30.0);
  // Versions above 8 store the layer's tag right after its thickness, then two more texts and the
  // limits. From 402 on, eight factors close the record.
  if (version > 8) {
    filer->WriteItem("IMP");
    filer->WriteItem("t3");
    filer->WriteItem("t4");
    filer->WriteItem(100.0);
    filer->WriteItem(400.0);
  }
  if (version >= 402)
    for (int i = 0; i < 8; ++i) filer->WriteDouble(0.5);
}

TEST_F(InsulationTest, SegmentRecordVersionGates) {
  for (const int version : {8, 9, 402}) {
    MvCopyFiler filer;
    WriteSegmentAt(&filer, version);
    MvInsulationSegment back;
    ASSERT_TRUE(back.InFields(&filer, version));
    EXPECT_EQ(back.text2, "t2");
    EXPECT_EQ(back.ExternalThickness(), 30);
    // Fields that an older record lacks keep their initial values: empty texts, an end of 0 and
    // zero factors.
    EXPECT_EQ(back.text3, version > 8 ? "t3" : "");
    EXPECT_EQ(back.externalLayers[0].tagText, version > 8 ? "IMP" : "");
    EXPECT_EQ(back.end, version > 8 ? 400 : 0);
    EXPECT_EQ(back.absorbtionFactors[7], version >= 402 ? 0.5 : 0.0);
    // Popping one more item must fail. An item left over would shift everything read after this
    // segment.
    MvFilerItem* rest = nullptr;
    EXPECT_NE(filer.PopItem(&rest), MvDef::eOk) << "record fully read at " << version;
  }
}

TEST_F(InsulationTest, PickSegment) {
  MvInsulation ins;
  for (auto [s, e] : {std::pair{0.0, 400.0}, std::pair{600.0, 1000.0}}) {
    MvInsulationSegment& seg = ins.AddSingleLayerSegment(10, false, true);
    seg.start = s;
    seg.end = e;
  }
  const MvSituation at;  // product of length 1000 around the origin
  // The situation marks the middle of the product, so a position along it is x + 500. Without the
  // partial flag the limits are ignored and the first segment is picked.
  EXPECT_EQ(ins.PickSegment(AcGePoint3d(300, 5, 0), at, 1000, false), 0);  // not partial
  ins.partial = true;
  // x = -400 is position 100, inside 0 to 400, and x = 300 is position 800, inside 600 to 1000.
  EXPECT_EQ(ins.PickSegment(AcGePoint3d(-400, 5, 0), at, 1000, false), 0);
  EXPECT_EQ(ins.PickSegment(AcGePoint3d(300, 5, 0), at, 1000, false), 1);
  // x = 0 is position 500, in the gap, so nothing is picked unless the last argument allows the
  // nearest segment. Both lie 100 away, and the first one wins.
  EXPECT_EQ(ins.PickSegment(AcGePoint3d(0, 5, 0), at, 1000, false), -1);
  EXPECT_EQ(ins.PickSegment(AcGePoint3d(0, 5, 0), at, 1000, true), 0);
}

TEST_F(InsulationTest, StretchShortensFromTheEnd) {
  struct Case { double newLength; size_t segments; double lastEnd; };
  // At length 800 the second segment, 600 to 1000, is cut to end at 800. At 500 it would start
  // beyond the product and is removed, leaving 0 to 400.
  for (const Case& c : {Case{800, 2, 800}, Case{500, 1, 400}}) {
    MvInsulation ins;
    ins.partial = true;
    for (auto [s, e] : {std::pair{0.0, 400.0}, std::pair{600.0, 1000.0}}) {
      MvInsulationSegment& seg = ins.AddSingleLayerSegment(10, false, true);
      seg.start = s;
      seg.end = e;
    }
    // The situation is the centre of the product, so the new one sits at half the new length.
    const double half = c.newLength / 2;
    const MvSituation newSituation(AcGePoint3d(half, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
    ASSERT_TRUE(ins.Stretch(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 0, 0),
                            AcGePoint3d(c.newLength, 0, 0), newSituation));
    ASSERT_EQ(ins.segments.size(), c.segments);
    EXPECT_EQ(ins.segments[0].start, 0);
    EXPECT_EQ(ins.segments[0].end, 400);
    EXPECT_EQ(ins.segments.back().end, c.lastEnd);
  }
  MvInsulation hard;
  hard.partial = true;
  hard.AddSingleLayerSegment(10, true, true).end = 1000;
  // Hard insulation can't be stretched: the call answers false and the segment keeps its end at
  // 1000, although the product shrinks to 500.
  EXPECT_FALSE(hard.Stretch(AcGePoint3d(), AcGePoint3d(1000, 0, 0), AcGePoint3d(),
                            AcGePoint3d(500, 0, 0), MvSituation()));
  EXPECT_EQ(hard.segments[0].end, 1000);
}

class TemplateTest : public InsulationTest {
 protected:
  aerodux::test::TempDir dir;
  std::string path = (dir / "ins.tpl").string();

  // Writes a template by hand so that a test can vary the tag or the version. The filer is local,
  // so it is gone before the test opens the same path for reading.
  void WriteHeader(const char* tag, int version, bool withRecord) {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    filer.WriteItem(tag);
    filer.WriteItem(version);
    if (withRecord) {
      MvInsulation ins;
      ins.AddSingleLayerSegment(25, false, true);
      ins.OutFields(&filer);
    }
  }
};

TEST_F(TemplateTest, RoundTrip) {
  MvInsulationTemplate tpl;
  MvInsulationSegment full = FullSegment();
  tpl.AddSegment(full, true);
  ASSERT_TRUE(tpl.WriteFileData(path));
  MvInsulationTemplate back;
  ASSERT_TRUE(back.ReadFileData(path));
  ASSERT_EQ(back.segments.size(), 1u);
  EXPECT_TRUE(back.IsPartial());
  EXPECT_EQ(back.segments[0].externalLayers[1].description, "foil");
  EXPECT_EQ(back.segments[0].absorbtionFactors, full.absorbtionFactors);
  EXPECT_EQ(back.segments[0].text3, "t3");
}

TEST_F(TemplateTest, RefusedFilesLeaveTheTemplateAlone) {
  MvInsulationTemplate tpl;
  tpl.AddSingleLayerSegment(77, false, true);
  // The reader needs the exact tag and refuses version 601, although the record behind them is the
  // same as in the accepted file.
  WriteHeader("MvInsTmp", 600, true);
  EXPECT_FALSE(tpl.ReadFileData(path));
  WriteHeader("MvInsTemp", 601, true);
  EXPECT_FALSE(tpl.ReadFileData(path));
  WriteHeader("MvInsTemp", 600, true);
  std::string bytes = aerodux::test::ReadFileBytes(path);
  // Dropping the last 6 bytes leaves a valid header but an incomplete record. The failure then
  // comes late, and the segment of 77 must still be untouched.
  aerodux::test::WriteFileBytes(path, bytes.substr(0, bytes.size() - 6));
  EXPECT_FALSE(tpl.ReadFileData(path));
  EXPECT_FALSE(tpl.ReadFileData((dir / "missing").string()));
  ASSERT_EQ(tpl.segments.size(), 1u);
  EXPECT_EQ(tpl.ExternalThickness(), 77);
  WriteHeader("MvInsTemp", 600, true);
  EXPECT_TRUE(tpl.ReadFileData(path));
  // A good read replaces the segments. Had the new one been appended, the first thickness would
  // still be 77.
  EXPECT_EQ(tpl.ExternalThickness(), 25);
}

TEST_F(TemplateTest, FailedWriteKeepsTheTarget) {
  aerodux::test::WriteFileBytes(path, "old");
  MvInsulationTemplate tpl;
  EXPECT_FALSE(tpl.WriteFileData((dir / "no-folder" / "x.tpl").string()));
  EXPECT_EQ(aerodux::test::ReadFileBytes(path), "old");
}

TEST_F(InsulationTest, PipeSerieEntryKeepsTheFirstOfOneId) {
  _PipeSerieInsulationInfo info;
  info.name = "Piping - Steel";
  MvCopyFiler filer;
  filer.WriteItem(info.name);
  filer.WriteItem(2);
  // Both entries carry id 3. The second must still be read through, but its thickness of 20 is
  // discarded and the 10 read first stays.
  for (double thickness : {10.0, 20.0}) {
    _InsulationSerie serie;
    serie.id = 3;
    serie.insulations[0].AddSingleLayerSegment(thickness, false, true);
    serie.OutFields(&filer);
  }
  _PipeSerieInsulationInfo back;
  ASSERT_TRUE(back.InFields(&filer));
  EXPECT_EQ(back.name, "Piping - Steel");
  ASSERT_EQ(back.series.size(), 1u);
  EXPECT_EQ(back.series.at(3).insulations[0].ExternalThickness(), 10);
}

}  // namespace
