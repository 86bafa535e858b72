/*
 * Checks how diagrams and restriction laws are written to and read from records, through both the
 * byte filer and the copy filer. A typical test fills an object, writes it with OutFields, then
 * compares the bytes with a record built by hand or reads them into a second object with InFields.
 * Both calls answer 1 on success; InFields answers 0 on refusal and must then leave the object as
 * it was. The second InFields argument of a diagram is the record version: 1 to 3 select the
 * legacy layouts here, and from 10 on a plain diagram expects its extension values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "RecordBytes.h"
#include "support/TestSupport.h"
#include "calc/MvDiagram.h"
#include "calc/MvRestriction.h"
#include "calc/MvStandardDiagram.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"

namespace {


using record_bytes::Bytes;
using record_bytes::FileBytes;
using record_bytes::ReadBytes;

// Fills either kind of diagram with two unequal curves: position 90 gets no pressure points and
// one sound point fewer, so empty lists and differing counts pass through the filers too. The
// cleared closed-curve flag differs from a new diagram's true, so a flag lost on the way shows up.
template <class Diagram>
Diagram Sample() {
  Diagram d;
  d.SetPressure(0, 2.0, 1.0);
  d.SetPressure(90, 6.0, 1.5);
  d.SetPressureData(0, {5, 50}, {10, 100});
  d.SetSound(0, {10, 20}, {40, 45});
  d.SetSound(90, {10}, {60});
  d.SetCorrFactors(MvSoundArray(-10, -5, 0, 1, 2, 3, 4, 5));
  d.SetAttValues(MvSoundArray(1, 2, 3, 4, 5, 6, 7, 8));
  d.SetHasClosedCurve(false);
  return d;
}

// Compares without tolerance, since filing must hand back the same doubles. The size check comes
// first: with equal counts and every position of a found in b, neither side can hold a curve the
// other lacks. Extension values are not compared here.
void ExpectSameCurves(const MvDiagram& a, const MvDiagram& b) {
  ASSERT_EQ(a.GetCurves().size(), b.GetCurves().size());
  for (const auto& [position, curve] : a.GetCurves()) {
    const MvCurveData& other = *b.GetCurves().at(position);
    EXPECT_EQ(curve->k, other.k);
    EXPECT_EQ(curve->n, other.n);
    EXPECT_EQ(curve->pressureFlows, other.pressureFlows);
    EXPECT_EQ(curve->soundFlows, other.soundFlows);
    EXPECT_EQ(curve->pressures, other.pressures);
    EXPECT_EQ(curve->soundLevels, other.soundLevels);
  }
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(a.GetCorrFactors().GetAt(i), b.GetCorrFactors().GetAt(i));
    EXPECT_EQ(a.GetAttValues().GetAt(i), b.GetAttValues().GetAt(i));
  }
  EXPECT_EQ(a.HasClosedCurve(), b.HasClosedCurve());
  EXPECT_EQ(a.GetType(), b.GetType());
}

TEST(MvDiagramFiling, CurrentRecordRoundTripsForBothKinds) {
  const MvDiagram plain = Sample<MvDiagram>();
  const MvStandardDiagram standard = Sample<MvStandardDiagram>();
  // The cast gives both list elements one type, which the deduced initializer list requires.
  for (const MvDiagram* source : {&plain, static_cast<const MvDiagram*>(&standard)}) {
    const std::string written = FileBytes([&](MvFiler& f) { EXPECT_EQ(source->OutFields(&f), 1); });
    std::unique_ptr<MvDiagram> read;
    if (source->IsKindOf() == MvDef::eStandardDiagram)
      read = std::make_unique<MvStandardDiagram>();
    else
      read = std::make_unique<MvDiagram>();
    read->SetPressure(45, 1, 1);  // replaced by the record
    read->GetSoundPoints().push_back(MvSoundPoint());
    ReadBytes(written, [&](MvFiler& f) { EXPECT_EQ(read->InFields(&f, 600), 1); });
    ExpectSameCurves(*source, *read);
    // The point pushed before reading must be gone: a read replaces the sound points as well as
    // the curves.
    EXPECT_TRUE(read->GetSoundPoints().empty());
    // Everything the record carries, the extension values too, comes back.
    EXPECT_EQ(FileBytes([&](MvFiler& f) { read->OutFields(&f); }), written);
  }
}

TEST(MvDiagramFiling, StandardDiagramRecomputesItsCurveOrder) {
  MvStandardDiagram built;
  built.SetPressure(0, 1.0, 1.0);
  EXPECT_TRUE(built.IsAscending());
  MvCopyFiler filer;
  built.OutFields(&filer);
  MvStandardDiagram read;
  EXPECT_EQ(read.InFields(&filer, 600), 1);
  // The order is not carried over but worked out again on reading. A lone curve has its pressure
  // compared with 0 and so counts as descending, while the setter left the written diagram in its
  // initial ascending state.
  EXPECT_FALSE(read.IsAscending());
  // The two now extrapolate sound in opposite directions.
  built.SetSound(0, {10, 20}, {30, 40});
  read.SetSound(0, {10, 20}, {30, 40});
  const MvCurveData* curve = built.GetCurves().at(0).get();
  // Ascending extends the line past the last point: 40 + (30 - 20) · (40 - 30) / (20 - 10) = 50.
  // Descending holds the last level, 40.
  EXPECT_EQ(built.GetSoundPoint(30, curve), 50.0);
  EXPECT_EQ(read.GetSoundPoint(30, read.GetCurves().at(0).get()), 40.0);
}

TEST(MvDiagramFiling, StandardRecordMatchesItsLayoutByteForByte) {
  MvStandardDiagram d;
  d.SetPressure(90, 0.5, 2.0);
  d.SetPressureData(90, {4.0}, {8.0});
  d.SetSound(90, {10.0, 20.0}, {35.0, 41.5});
  d.SetCorrFactors(MvSoundArray(-3, 0, 0, 0, 0, 0, 0, 2));

  // The layout is kind number, closed-curve flag, eight pairs of correction and attenuation, curve
  // count, then per curve its position, k, n and four counted lists. Flows and the values that
  // belong to them are not adjacent, so the order of the lists matters.
  Bytes expected;
  expected.Int(0).Bool(true);
  const double corr[8] = {-3, 0, 0, 0, 0, 0, 0, 2};
  for (double c : corr) expected.Double(c).Double(0);
  expected.Int(1).Int(90).Double(0.5).Double(2.0);
  expected.Int(2).Double(10.0).Double(20.0);  // sound flows
  expected.Int(1).Double(4.0);                // pressure flows
  expected.Int(2).Double(35.0).Double(41.5);  // sound levels
  expected.Int(1).Double(8.0);                // pressures
  EXPECT_EQ(FileBytes([&](MvFiler& f) { d.OutFields(&f); }), expected.data);

  // The plain diagram adds the five extension values.
  MvDiagram plain;
  Bytes plainExpected;
  plainExpected.Int(2).Bool(true);
  for (int i = 0; i < 16; ++i) plainExpected.Double(0);
  // The 0 is the curve count; the extension values after it are four doubles around one flag.
  plainExpected.Int(0).Double(0).Double(0).Bool(false).Double(0).Double(0);
  EXPECT_EQ(FileBytes([&](MvFiler& f) { plain.OutFields(&f); }), plainExpected.data);

  MvDiagram fromBytes;
  ReadBytes(plainExpected.data, [&](MvFiler& f) { EXPECT_EQ(fromBytes.InFields(&f, 600), 1); });
  EXPECT_TRUE(fromBytes.GetCurves().empty());
}

// A legacy record: position-90 law first, interleaved with position 0's.
Bytes Legacy(int version, bool hasClosedCurve) {
  Bytes b;
  // Both k come first, 6.0 for position 90 and 2.0 for position 0, then both n, 1.5 and 1.0.
  b.Int(0).Bool(hasClosedCurve).Double(6.0).Double(2.0).Double(1.5).Double(1.0);
  for (int i = 0; i < 8; ++i) b.Double(-i).Double(i);
  // Version 3 adds two flow ranges, and here position 0 comes first: 5 to 50 belongs to the open
  // curve, 7 to 70 to the closed one.
  if (version == 3) b.Double(5).Double(50).Double(7).Double(70);
  // Position 90's sound data is written even when the flag is false, so a reader has to step over
  // it to reach position 0's values.
  b.Int(1).Double(10);            // position 90 sound flows
  b.Int(2).Double(10).Double(20); // position 0 sound flows
  b.Int(1).Double(60);            // position 90 levels
  b.Int(2).Double(40).Double(45); // position 0 levels
  return b;
}

TEST(MvDiagramFiling, LegacyRecordsHoldTheOpenAndTheClosedCurve) {
  struct Case {
    int version;
    bool hasClosedCurve;
    std::size_t curves;
    std::vector<double> openRange, closedRange;
  };
  const Case cases[] = {{3, true, 2, {5, 50}, {7, 70}},
                        {2, true, 2, {}, {}},
                        {1, false, 1, {}, {}}};
  for (const Case& c : cases) {
    MvStandardDiagram d;
    ReadBytes(Legacy(c.version, c.hasClosedCurve).data,
              [&](MvFiler& f) { EXPECT_EQ(d.InFields(&f, c.version), 1); });
    ASSERT_EQ(d.GetCurves().size(), c.curves) << c.version;
    const MvCurveData& open = *d.GetCurves().at(0);
    EXPECT_EQ(open.k, 2.0);
    EXPECT_EQ(open.n, 1.0);
    EXPECT_EQ(open.pressureFlows, c.openRange);
    EXPECT_EQ(open.soundLevels, (std::vector<double>{40, 45}));
    // The range fills the flow list alone; no pressures go with it.
    EXPECT_TRUE(open.pressures.empty());
    EXPECT_EQ(d.GetCorrFactors().GetAt(7), -7.0);
    EXPECT_EQ(d.GetAttValues().GetAt(7), 7.0);
    if (c.curves == 2) {
      const MvCurveData& closed = *d.GetCurves().at(90);
      EXPECT_EQ(closed.k, 6.0);
      EXPECT_EQ(closed.pressureFlows, c.closedRange);
      EXPECT_EQ(closed.soundFlows, (std::vector<double>{10}));
    }
  }
}

TEST(MvDiagramFiling, RepeatedPositionsKeepTheFirstCurve) {
  MvCopyFiler filer;
  filer.WriteItem(0);
  filer.WriteItem(true);
  for (int i = 0; i < 16; ++i) filer.WriteItem(0.0);
  filer.WriteItem(2);
  // Both curves claim position 30, with k 1.0 and 9.0 and four empty lists. The record is still
  // accepted; the second curve is dropped and does not overwrite the first.
  for (double k : {1.0, 9.0}) {
    filer.WriteItem(30);
    filer.WriteItem(k);
    filer.WriteItem(1.0);
    for (int list = 0; list < 4; ++list) filer.WriteItem(0);
  }
  MvStandardDiagram d;
  EXPECT_EQ(d.InFields(&filer, 600), 1);
  ASSERT_EQ(d.GetCurves().size(), 1u);
  EXPECT_EQ(d.GetCurves().at(30)->k, 1.0);
}

TEST(MvDiagramFiling, ExtensionValuesFromVersionTen) {
  // A standard record carries no extension values: a plain diagram reads it as an old
  // record, and refuses it as a version-10 one.
  const MvStandardDiagram standard = Sample<MvStandardDiagram>();
  const std::string bytes = FileBytes([&](MvFiler& f) { standard.OutFields(&f); });
  // The same bytes go in twice and the version argument alone decides: with 10 the reader wants
  // values past the end of the record and answers 0.
  MvDiagram old;
  ReadBytes(bytes, [&](MvFiler& f) { EXPECT_EQ(old.InFields(&f, 9), 1); });
  EXPECT_EQ(old.GetCurves().size(), 2u);
  MvDiagram current;
  ReadBytes(bytes, [&](MvFiler& f) { EXPECT_EQ(current.InFields(&f, 10), 0); });
  EXPECT_TRUE(current.GetCurves().empty());
}

TEST(MvDiagramFiling, BadRecordsAreRefusedWholeAndChangeNothing) {
  // Sample's last curve, position 90, ends with an empty pressure list, so dropping the last four
  // bytes takes away just that list's count.
  const std::string good = FileBytes([&](MvFiler& f) { Sample<MvStandardDiagram>().OutFields(&f); });
  // Cut inside the last curve, and a count made negative (the position-0 sound flows).
  const std::string cut = good.substr(0, good.size() - 4);
  std::string negative = good;
  // Offset of the first curve's sound flow count: kind 4 bytes, flag 4, sixteen doubles 128, curve
  // count 4, position 4, k and n 8 each, together 160. It has to follow any change to the layout
  // before that count.
  const std::size_t soundCount = 4 + 4 + 16 * 8 + 4 + 4 + 8 + 8;
  negative.replace(soundCount, 4, Bytes().Int(-1).data);
  std::string huge = good;
  huge.replace(soundCount, 4, Bytes().Int(0x7fffffff).data);
  for (const std::string& bytes : {cut, negative, huge}) {
    MvStandardDiagram d;
    // A curve at a position the records do not hold makes a partial read visible: in the cut
    // record position 0 is complete, yet it must not appear.
    d.SetPressure(7, 3.0, 1.0);
    ReadBytes(bytes, [&](MvFiler& f) { EXPECT_EQ(d.InFields(&f, 600), 0); });
    ASSERT_EQ(d.GetCurves().size(), 1u);
    EXPECT_EQ(d.GetCurves().at(7)->k, 3.0);
  }
}

TEST(MvDiagramFiling, CopyFilerDeepCopyKeepsTheKindsData) {
  const MvStandardDiagram source = Sample<MvStandardDiagram>();
  MvCopyFiler filer;
  EXPECT_EQ(source.OutFields(&filer), 1);
  MvStandardDiagram copy;
  // The same filer object is written and then read, with no step between to switch or rewind it.
  EXPECT_EQ(copy.InFields(&filer, 600), 1);
  ExpectSameCurves(source, copy);
}

TEST(MvRestriction, LawsThroughTheWorkingPoint) {
  MvRestriction r;
  EXPECT_EQ(r.MinPressure(50), 0.0);
  EXPECT_EQ(r.MaxPressure(50), 0.0);
  // The arguments are the working flow, the two pressures there, then k and n of the open and of
  // the closed law. Each pressure is scaled by its law's n: 20 · (50/100)² = 5 and 80 · (200/100)²
  // = 320. The k values take no part, as 0.1 · 50² would be 250.
  r.SetData(100, 20, 80, 0.1, 2, 0.4, 2);
  EXPECT_DOUBLE_EQ(r.MinPressure(50), 5.0);
  EXPECT_DOUBLE_EQ(r.MaxPressure(200), 320.0);
  // Unequal exponents expose a mix-up: the closed n gives 80 · 2³ = 640, while the open one would
  // give about 226.
  r.SetData(1, 20, 80, 0.1, 1.5, 0.4, 3);
  EXPECT_DOUBLE_EQ(r.MinPressure(1), 20.0);
  EXPECT_DOUBLE_EQ(r.MaxPressure(2), 640.0);
}

TEST(MvRestriction, RecordRoundTripsAndMatchesItsLayout) {
  MvRestriction r;
  r.SetData(100, 20, 80, 0.1, 2, 0.4, 1.5);
  const std::string bytes = FileBytes([&](MvFiler& f) { EXPECT_EQ(r.OutFields(&f), 1); });
  Bytes expected;
  // The record keeps coefficients, not the working point: 20 / 100² = 0.002 and 80 / 100^1.5 =
  // 0.08. Both k follow, then both n, whereas SetData pairs each k with its n.
  expected.Int(1).Double(20.0 / 10000.0).Double(80.0 / 1000.0).Double(0.1).Double(0.4).Double(2).Double(1.5);
  EXPECT_EQ(bytes, expected.data);

  MvRestriction read;
  ReadBytes(bytes, [&](MvFiler& f) { EXPECT_EQ(read.InFields(&f), 1); });
  EXPECT_EQ(read.GetOpenK(), 0.1);
  EXPECT_EQ(read.GetClosedK(), 0.4);
  EXPECT_EQ(read.GetOpenN(), 2.0);
  EXPECT_EQ(read.GetClosedN(), 1.5);
  EXPECT_DOUBLE_EQ(read.MinPressure(50), r.MinPressure(50));
  EXPECT_DOUBLE_EQ(read.MaxPressure(50), r.MaxPressure(50));
}

TEST(MvRestriction, NewerOrShortRecordsAreRefusedAndChangeNothing) {
  // All six doubles are present here, so the version number alone causes the refusal. The second
  // record has the accepted version but two doubles of the six. A 99 taken over from either would
  // show in the checks.
  Bytes newer;
  newer.Int(2);
  for (int i = 0; i < 6; ++i) newer.Double(99);
  Bytes cut;
  cut.Int(1).Double(99).Double(99);
  for (const std::string& bytes : {newer.data, cut.data}) {
    MvRestriction r;
    r.SetData(100, 20, 80, 0.1, 2, 0.4, 2);
    ReadBytes(bytes, [&](MvFiler& f) { EXPECT_EQ(r.InFields(&f), 0); });
    EXPECT_EQ(r.GetVersion(), 1);
    EXPECT_DOUBLE_EQ(r.MinPressure(50), 5.0);
    EXPECT_EQ(r.GetOpenK(), 0.1);
  }
}

}  // namespace
