/*
 * Exercises a sound diagram that takes its spectrum from measured flow/pressure points, together
 * with its flow limits and its binary record. Most tests start from the diagram that Sample
 * builds, which has two pressure curves and three sound points. Record tests turn a diagram into a
 * byte string with FileBytes and feed such a string back with ReadBytes, so a round trip is judged
 * by comparing whole strings, and HandRecord fixes the field order that reading and writing share.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RecordBytes.h"
#include "calc/MvSoundPointDiagram.h"
#include "filing/MvCopyFiler.h"

namespace {

using record_bytes::Bytes;
using record_bytes::FileBytes;
using record_bytes::ReadBytes;

MvSoundPoint Point(double flow, double pressure, MvSoundArray sound) {
  MvSoundPoint p;
  p.flow = flow;
  p.pressure = pressure;
  p.sound = sound;
  return p;
}

MvSoundPointDiagram Sample() {
  MvSoundPointDiagram d;
  d.SetPressure(0, 2.0, 1.0);
  d.SetPressure(90, 6.0, 1.5);
  d.SetPressureData(0, {5, 50}, {10, 100});
  d.SetAttValues(MvSoundArray(1, 2, 3, 4, 5, 6, 7, 8));
  d.SetHasClosedCurve(false);
  // In band 0 the level rises by 10 over 20 of flow and by 20 over 40 of pressure, so the plane is
  // easy to work out by hand: (20, 40) gives 40 + 5 + 10 = 55. The other bands have the same
  // slopes.
  d.GetSoundPoints() = {Point(10, 20, MvSoundArray(40, 41, 42, 43, 44, 45, 46, 47)),
                        Point(30, 20, MvSoundArray(50, 51, 52, 53, 54, 55, 56, 57)),
                        Point(10, 60, MvSoundArray(60, 61, 62, 63, 64, 65, 66, 67))};
  return d;
}

void ExpectSameSpectrum(const MvSoundArray& a, const MvSoundArray& b, double tolerance = 0.0) {
  for (int i = 0; i < MvSoundArray::kBandCount; ++i) EXPECT_NEAR(a.GetAt(i), b.GetAt(i), tolerance) << i;
}

TEST(MvSoundPointDiagram, IsKindThreeAndSoundComesFromItsPoints) {
  MvSoundPointDiagram d = Sample();
  EXPECT_EQ(d.IsKindOf(), MvDef::eSoundPointDiagram);
  EXPECT_EQ(d.GetType(), 3);
  d.SetCorrFactors(MvSoundArray(9, 9, 9, 9, 9, 9, 9, 9));  // takes no part
  bool flag = true;
  for (const MvSoundPoint& p : d.GetSoundPoints())
    ExpectSameSpectrum(d.GetSound(p.flow, p.pressure, flag), p.sound, 1e-9);
  EXPECT_TRUE(flag);
  // Inside: the plane through the three points.
  EXPECT_NEAR(d.GetSound(20, 40, flag).GetAt(0), 40 + 5 + 10, 1e-9);
  EXPECT_NEAR(d.GetLw(20, 40), d.GetSound(20, 40, flag).dB(), 1e-12);
}

TEST(MvSoundPointDiagram, WithoutPointsEveryBandIsZero) {
  const MvSoundPointDiagram d;
  bool flag = false;
  ExpectSameSpectrum(d.GetSound(10, 10, flag), MvSoundArray());
  // Eight bands at 0 dB still add up to a level: 10 * log10(8) = 9.0309, not 0.
  EXPECT_NEAR(d.GetLw(10, 10), 9.0309, 1e-4);
}

TEST(MvSoundPointDiagram, OnePointAnswersEverywhereAndNegativeBandsReadZero) {
  MvSoundPointDiagram d;
  d.GetSoundPoints().push_back(Point(1, 1, MvSoundArray(-5, 10, 20, 30, 40, 50, 60, 70)));
  bool flag = false;
  // The query lies far from the point at (1, 1), and only the negative band changes, from -5 to 0.
  ExpectSameSpectrum(d.GetSound(500, 900, flag), MvSoundArray(0, 10, 20, 30, 40, 50, 60, 70));
}

TEST(MvSoundPointDiagram, NotApplicableQueriesAnswerZero) {
  MvSoundPointDiagram d = Sample();
  d.SetSound(0, {10, 20}, {30, 40});
  EXPECT_TRUE(d.GetCurves().at(0)->soundFlows.empty());
  EXPECT_EQ(d.GetSoundPoint(10, d.GetCurves().at(0).get()), 0.0);
  // (10, 20) is a measured point of the sample, so zeros here show that these overloads do not
  // consult the points.
  EXPECT_EQ(d.GetLw(10, 20, 30), 0.0);
  ExpectSameSpectrum(d.GetSound(10, 20, 30.0), MvSoundArray());
  EXPECT_EQ(d.MinPressure(1, 2), 0.0);
  EXPECT_EQ(d.MaxPressure(1, 2), 0.0);
}

TEST(MvSoundPointDiagram, MinFlowTakesTheClosedCurve) {
  MvSoundPointDiagram d;
  MvStandardDiagram standard;
  // Both diagrams get the same curves through the base class, so a difference in the results comes
  // from the diagram type.
  for (MvDiagram* diagram : {static_cast<MvDiagram*>(&d), static_cast<MvDiagram*>(&standard)}) {
    diagram->SetPressure(0, 1.0, 2.0);
    diagram->SetPressure(90, 4.0, 2.0);
    diagram->InitializeCurveOrder();
    ASSERT_TRUE(diagram->IsAscending());
  }
  // (10 / k)^(1 / n) of the curve at 90, where the standard diagram takes the one at 0.
  EXPECT_NEAR(d.MinFlow(), std::sqrt(10.0 / 4.0), 1e-12);
  // With k = 4 the result above is about 1.58; with k = 1 here it is about 3.16.
  EXPECT_NEAR(standard.MinFlow(), std::sqrt(10.0), 1e-12);
  EXPECT_EQ(d.MaxFlow(), standard.MaxFlow());
  EXPECT_EQ(d.MinPressure(10), standard.MinPressure(10));
  EXPECT_EQ(MvSoundPointDiagram().MinFlow(), 0.0);
}

TEST(MvSoundPointDiagram, RecordRoundTripsAndCopiesAreDeep) {
  const MvSoundPointDiagram source = Sample();
  const std::string written = FileBytes([&](MvFiler& f) { EXPECT_EQ(source.OutFields(&f), 1); });
  MvSoundPointDiagram read;
  read.SetPressure(45, 1, 1);  // replaced by the record
  ReadBytes(written, [&](MvFiler& f) { EXPECT_EQ(read.InFields(&f, 600), 1); });
  ASSERT_EQ(read.GetCurves().size(), 2u);
  EXPECT_EQ(read.GetCurves().at(0)->pressureFlows, (std::vector<double>{5, 50}));
  EXPECT_EQ(read.GetCurves().at(0)->pressures, (std::vector<double>{10, 100}));
  EXPECT_EQ(read.GetCurves().at(90)->k, 6.0);
  EXPECT_EQ(read.GetCurves().at(90)->n, 1.5);
  EXPECT_FALSE(read.HasClosedCurve());
  ExpectSameSpectrum(read.GetAttValues(), source.GetAttValues());
  ASSERT_EQ(read.GetSoundPoints().size(), 3u);
  ExpectSameSpectrum(read.GetSoundPoints()[2].sound, source.GetSoundPoints()[2].sound);
  EXPECT_EQ(FileBytes([&](MvFiler& f) { read.OutFields(&f); }), written);

  MvCopyFiler copyFiler;
  // The copy filer is filled by OutFields and then read by InFields; writing the copy out again
  // must give the bytes of the source.
  source.OutFields(&copyFiler);
  MvSoundPointDiagram copy;
  EXPECT_EQ(copy.InFields(&copyFiler, 0), 1);
  EXPECT_EQ(FileBytes([&](MvFiler& f) { copy.OutFields(&f); }), written);
}

// One curve and two points at the same flow and pressure, written out by hand.
Bytes HandRecord() {
  Bytes b;
  b.Int(3).Bool(true);
  for (int i = 0; i < 8; ++i) b.Double(i);        // attenuation
  b.Int(2);                                         // curves
  b.Int(0).Double(2.0).Double(2.0);                 // position, k, n
  b.Int(1).Double(5.0).Int(1).Double(50.0);         // pressure flows, pressures
  b.Int(0).Double(9.0).Double(1.0).Int(0).Int(0);   // the same position again
  b.Int(2);                                         // sound points
  b.Double(10).Double(20);
  for (int i = 0; i < 8; ++i) b.Double(40 + i);
  b.Double(10).Double(20);
  for (int i = 0; i < 8; ++i) b.Double(70);
  return b;
}

TEST(MvSoundPointDiagram, RecordMatchesItsLayoutByteForByte) {
  MvSoundPointDiagram d;
  ReadBytes(HandRecord().data, [&](MvFiler& f) { EXPECT_EQ(d.InFields(&f, 600), 1); });
  // The repeated position keeps the first curve.
  ASSERT_EQ(d.GetCurves().size(), 1u);
  EXPECT_EQ(d.GetCurves().at(0)->k, 2.0);
  EXPECT_FALSE(d.IsAscending());  // one curve with a positive pressure
  bool flag = false;
  ExpectSameSpectrum(d.GetSound(99, 99, flag), MvSoundArray(40, 41, 42, 43, 44, 45, 46, 47));

  // The second curve is gone, so the curve count drops from 2 to 1, but both sound points are
  // written back even though they coincide. The repeated point is passed over only when a level is
  // asked for.
  Bytes expected;
  expected.Int(3).Bool(true);
  for (int i = 0; i < 8; ++i) expected.Double(i);
  expected.Int(1).Int(0).Double(2.0).Double(2.0).Int(1).Double(5.0).Int(1).Double(50.0);
  expected.Int(2).Double(10).Double(20);
  for (int i = 0; i < 8; ++i) expected.Double(40 + i);
  expected.Double(10).Double(20);
  for (int i = 0; i < 8; ++i) expected.Double(70);
  EXPECT_EQ(FileBytes([&](MvFiler& f) { d.OutFields(&f); }), expected.data);
}

TEST(MvSoundPointDiagram, ARecordCutShortIsRefusedWhole) {
  const std::string whole = HandRecord().data;
  // The last cut falls inside the final sound point, so the curves before it are complete and
  // still must not reach the diagram.
  for (std::size_t cut : {std::size_t{6}, std::size_t{80}, whole.size() - 8}) {
    // Starting from a filled diagram shows that a refused read leaves the old two curves and three
    // points in place.
    MvSoundPointDiagram d = Sample();
    ReadBytes(whole.substr(0, cut), [&](MvFiler& f) { EXPECT_EQ(d.InFields(&f, 600), 0); });
    EXPECT_EQ(d.GetCurves().size(), 2u) << cut;
    EXPECT_EQ(d.GetSoundPoints().size(), 3u) << cut;
  }
  Bytes negative;
  negative.Int(3).Bool(true);
  for (int i = 0; i < 8; ++i) negative.Double(0);
  // No curves, then a point count of -1, which must be refused rather than used as a size.
  negative.Int(0).Int(-1);
  MvSoundPointDiagram d = Sample();
  ReadBytes(negative.data, [&](MvFiler& f) { EXPECT_EQ(d.InFields(&f, 600), 0); });
  EXPECT_EQ(d.GetSoundPoints().size(), 3u);
}

}  // namespace
