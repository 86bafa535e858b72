/*
 * Checks the diagram kind that stores no curves and computes its pressure range and sound level
 * from two operating values, called u and v in the tests, and the free area. The corrections are
 * added to that level to form the eight-band spectrum. Queries by flow and pressure, which serve
 * the curve diagrams, give fixed answers here, and the flow limits are the values set. The record
 * tests compare the written bytes with a hand-built record and read them back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RecordBytes.h"
#include "calc/MvGrillDiagram.h"
#include "filing/MvCopyFiler.h"

namespace {

using record_bytes::Bytes;
using record_bytes::FileBytes;
using record_bytes::ReadBytes;

// Apart from the area these values are the ones HandRecord writes, so the two have to be changed
// together.
MvGrillDiagram Grille(double area) {
  MvGrillDiagram g;
  g.SetFreeArea(area);
  g.SetAuxValue(70.0);
  g.SetMinimumFlow(12.5);
  g.SetMaximumFlow(250.0);
  g.SetCorrFactors(MvSoundArray(-2, -1, 0, 1, 2, 3, 4, 5));
  g.SetAttValues(MvSoundArray(10, 11, 12, 13, 14, 15, 16, 17));
  return g;
}

TEST(MvGrillDiagram, PressureRangeFollowsTheOperatingValues) {
  const MvGrillDiagram g = Grille(0.05);
  EXPECT_EQ(g.IsKindOf(), MvDef::eGrillDiagram);
  EXPECT_EQ(g.GetType(), 1);
  EXPECT_NEAR(g.MinPressure(0, 2), 10.8, 1e-12);
  EXPECT_NEAR(g.MaxPressure(0, 2), 24.3, 1e-12);
  EXPECT_NEAR(g.MinPressure(1, 1), 3.0, 1e-12);
  // Asked by flow alone, the range is 0; it needs both operating values.
  EXPECT_EQ(g.MinPressure(100), 0.0);
  EXPECT_EQ(g.MaxPressure(100), 0.0);
}

TEST(MvGrillDiagram, SoundAtTheEndsOfTheRange) {
  EXPECT_NEAR(Grille(0.05).GetSoundMin(10, 1), 55.0, 1e-12);
  EXPECT_NEAR(Grille(0.5).GetSoundMax(1, 2), 43.627, 5e-4);
  // The same value as a formula, 5 + 28.627 + 10 = 43.627, checked far more tightly than the
  // rounded number above.
  EXPECT_NEAR(Grille(0.5).GetSoundMax(1, 2), 5 + 60 * std::log10(3.0) + 10, 1e-12);
}

TEST(MvGrillDiagram, LevelIsLinearInTheLogOfThePressure) {
  const MvGrillDiagram g = Grille(0.1);
  const double u = 3, v = 2;
  const double pMin = g.MinPressure(u, v), pMax = g.MaxPressure(u, v);
  const double lwMin = g.GetSoundMin(u, v), lwMax = g.GetSoundMax(u, v);
  EXPECT_NEAR(g.GetLw(u, v, pMin), lwMin, 1e-9);
  EXPECT_NEAR(g.GetLw(u, v, pMax), lwMax, 1e-9);
  const double slope = (lwMax - lwMin) / (std::log10(pMax) - std::log10(pMin));
  // Ten times the pressure is a step of 1 in the logarithm, so the level rises by the slope
  // itself. The line runs on beyond pMax without being held there.
  EXPECT_NEAR(g.GetLw(u, v, 10 * pMax), lwMax + slope, 1e-9);
  // The spectrum adds the corrections plainly.
  const MvSoundArray s = g.GetSound(u, v, pMax);
  // Grille's corrections are i - 2, so band 0 lies 2 below the level and band 7 lies 5 above it.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(s.GetAt(i), lwMax + i - 2, 1e-9);
}

TEST(MvGrillDiagram, NegativeEndLevelsAreRaisedToZero) {
  // u = 0.1, v = 0.1: both ends below 0, so the level is 0 at every pressure.
  const MvGrillDiagram g = Grille(0.05);
  ASSERT_LT(g.GetSoundMin(0.1, 0.1), 0.0);
  ASSERT_LT(g.GetSoundMax(0.1, 0.1), 0.0);
  // With both ends raised to 0 the line between them is flat, so the choice of 123 does not
  // matter.
  EXPECT_EQ(g.GetLw(0.1, 0.1, 123.0), 0.0);
}

TEST(MvGrillDiagram, DoublingTheAreaAddsThreeDecibels) {
  const MvGrillDiagram small = Grille(0.2), large = Grille(0.4);
  const double u = 4, v = 3, p = 40;
  const double step = 10 * std::log10(2.0);
  EXPECT_NEAR(step, 3.0103, 1e-4);
  // Both end levels shift by 10 · log10(2) while the pressures stay, so the whole line moves by
  // that step. This holds as long as no end level is raised to 0, which would swallow part of the
  // shift.
  EXPECT_NEAR(large.GetLw(u, v, p) - small.GetLw(u, v, p), step, 1e-9);
  const MvSoundArray a = small.GetSound(u, v, p), b = large.GetSound(u, v, p);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(b.GetAt(i) - a.GetAt(i), step, 1e-9);
  EXPECT_EQ(large.MinPressure(u, v), small.MinPressure(u, v));
  EXPECT_EQ(large.MaxPressure(u, v), small.MaxPressure(u, v));
}

TEST(MvGrillDiagram, CurveQueriesAnswerNothingAndFlowsAreTheLimits) {
  MvGrillDiagram g = Grille(0.05);
  g.SetPressure(0, 1, 2);
  g.SetSound(0, {1}, {2});
  g.SetPressureData(0, {1}, {2});
  // The curve setters are accepted but store nothing.
  EXPECT_TRUE(g.GetCurves().empty());
  bool flag = false;
  // The bool argument picks the form by flow and pressure. Its level is 0 here, so the spectrum is
  // the bare corrections.
  const MvSoundArray s = g.GetSound(10.0, 20.0, flag);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s.GetAt(i), g.GetCorrFactors().GetAt(i));
  double out = 7.0;
  EXPECT_EQ(g.GetClosestPosition(1, 2, out), 0);
  EXPECT_FALSE(g.GetClosestFixedPositionFlow(1, 2, out));
  // Neither call writes to out, unlike the standard diagram, which sets it to 0 when it has no
  // curves.
  EXPECT_EQ(out, 7.0);
  EXPECT_EQ(g.GetLw(10, 20), 0.0);
  EXPECT_EQ(g.GetPressure(10, 1, 2), 0.0);
  EXPECT_EQ(g.GetAngle(10, 20), 0);
  EXPECT_EQ(g.GetDamperPosition(10, 20), 0.0);
  for (double f : {g.MinFlow(), g.MinFlowOpenDamper(), g.MinFlowClosedDamper()}) EXPECT_EQ(f, 12.5);
  for (double f : {g.MaxFlow(), g.MaxFlowOpenDamper(), g.MaxFlowClosedDamper()}) EXPECT_EQ(f, 250.0);
}

Bytes HandRecord() {
  Bytes b;
  b.Int(1).Bool(false);
  for (int i = 0; i < 8; ++i) b.Double(i - 2).Double(10 + i);  // correction, attenuation
  // The free area, the auxiliary value and the two flow limits follow the pairs directly; this
  // kind writes no curve count.
  b.Double(0.05).Double(70.0).Double(12.5).Double(250.0);
  return b;
}

TEST(MvGrillDiagram, RecordMatchesItsLayoutAndRoundTrips) {
  MvGrillDiagram g = Grille(0.05);
  g.SetHasClosedCurve(false);
  const std::string written = FileBytes([&](MvFiler& f) { EXPECT_EQ(g.OutFields(&f), 1); });
  EXPECT_EQ(written, HandRecord().data);

  MvGrillDiagram read;
  ReadBytes(written, [&](MvFiler& f) { EXPECT_EQ(read.InFields(&f, 600), 1); });
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(read.GetCorrFactors().GetAt(i), i - 2.0);
    EXPECT_EQ(read.GetAttValues().GetAt(i), 10.0 + i);
  }
  EXPECT_EQ(read.GetFreeArea(), 0.05);
  EXPECT_EQ(read.GetAuxValue(), 70.0);
  EXPECT_EQ(read.MinFlow(), 12.5);
  EXPECT_EQ(read.MaxFlow(), 250.0);
  EXPECT_FALSE(read.HasClosedCurve());

  MvCopyFiler copyFiler;
  read.OutFields(&copyFiler);
  MvGrillDiagram copy;
  // Version 0 is accepted here just as 600 was above, and writing the copy again gives the same
  // bytes.
  EXPECT_EQ(copy.InFields(&copyFiler, 0), 1);
  EXPECT_EQ(FileBytes([&](MvFiler& f) { copy.OutFields(&f); }), written);
}

TEST(MvGrillDiagram, ARecordCutShortIsRefusedWhole) {
  const std::string whole = HandRecord().data;
  MvGrillDiagram g = Grille(0.3);
  // The missing four bytes are half of the upper flow limit, the last value, so all before it can
  // be read. The area must still stay at 0.3 and not become the record's 0.05.
  ReadBytes(whole.substr(0, whole.size() - 4), [&](MvFiler& f) { EXPECT_EQ(g.InFields(&f, 600), 0); });
  EXPECT_EQ(g.GetFreeArea(), 0.3);
  EXPECT_EQ(g.GetAttValues().GetAt(0), 10.0);
}

}  // namespace
