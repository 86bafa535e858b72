#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/MvStandardDiagram.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFilerItem.h"
#include "joint/MvCircJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "joint/VCircFemale.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"

namespace {

class MvProductTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvObject::ClassInit();
    MvProduct::ClassInit();
    MvJoint::ClassInit();
    MvCircJoint::ClassInit();
    VCircFemale::ClassInit();
    MvInsulation::ClassInit();
    MvObjectClass::BuildHierarchy();
  }
};

// Writes a product record of the given version item by item, with one connection, no
// joints, no diagram and no insulation; texts are fixed, numbers small.
void WriteRecord(MvFiler& f, int version, const std::string& maker = "ACME",
                 const std::string& guid = "{G}", int connectionCount = 1) {
  f.WriteItem(version);
  f.WriteItem(MvSituation(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
  f.WriteItem(connectionCount);
  for (int i = 0; i < connectionCount; ++i) {
    f.WriteItem(i);
    f.WriteItem(5);
    f.WriteULong(9u);
    f.WriteItem(std::string());
    f.WriteItem(std::string("2A"));
  }
  f.WriteItem(0);                   // soft joints
  if (version >= 12) f.WriteItem(0);  // hard joints
  f.WriteItem(std::string());       // handle source
  f.WriteItem(std::string("1F"));   // handle text
  f.WriteItem(maker);
  f.WriteItem(std::string("SYS"));
  f.WriteItem(std::string("D100"));
  if (version >= 2) {
    f.WriteItem(0);  // system class
    f.WriteItem(std::string("MDL"));
    f.WriteItem(std::string("F1"));
    f.WriteItem(1.5);
    f.WriteItem(2.5);
    f.WriteItem(false);  // diagram
  }
  if (version >= 3) f.WriteItem(3.5);
  if (version >= 6) {
    f.WriteItem(std::string("SET"));
    f.WriteItem(false);  // insulation
    f.WriteItem(1);
    f.WriteItem(2);
    f.WriteItem(3);
  }
  if (version >= 8) f.WriteULong(42u);
  if (version >= 10) f.WriteItem(std::string("custom"));
  if (version >= 12) {
    f.WriteItem(true);
    f.WriteULong(7u);
  }
  if (version >= 16) f.WriteULong(8u);
  if (version >= 17) {
    f.WriteItem(4);
    f.WriteItem(5);
    f.WriteItem(std::string("Ventilation"));
  }
  if (version >= 19) f.WriteItem(std::string("ART"));
  if (version >= 28) {
    f.WriteItem(guid);
    f.WriteItem(std::string("PL"));
  }
  if (version >= 400) {
    f.WriteItem(1);  // one application
    f.WriteItem(std::string("APP"));
    f.WriteItem(1);
    f.WriteItem(7);  // kind
    f.WriteItem(std::string("K"));
    f.WriteItem(std::string("V"));
    f.WriteItem(6);  // lining type
  }
  if (version >= 409) {
    f.WriteItem(0.25);
    f.WriteItem(true);
  }
  if (version >= 600) {
    f.WriteItem(true);
    f.WriteItem(1);
    f.WriteItem(std::string("Default"));
    f.WriteItem(std::string("BLK"));
    f.WriteItem(11);
    f.WriteItem(12.5);
    f.WriteItem(13);
    f.WriteItem(14.5);
    f.WriteItem(15);
    f.WriteItem(16);
  }
}

std::string Describe(const MvFilerItem* item) {
  std::string out = std::to_string(item->GetType()) + ":";
  if (auto* v = dynamic_cast<const MvFilerString*>(item)) return out + v->value;
  if (auto* v = dynamic_cast<const MvFilerInt*>(item)) return out + std::to_string(v->value);
  if (auto* v = dynamic_cast<const MvFilerULong*>(item)) return out + std::to_string(v->value);
  if (auto* v = dynamic_cast<const MvFilerDouble*>(item)) return out + std::to_string(v->value);
  if (auto* v = dynamic_cast<const MvFilerBoolean*>(item)) return out + (v->value ? "1" : "0");
  if (auto* v = dynamic_cast<const MvFilerSituation*>(item)) {
    const MvSituation& s = v->value;
    for (double d : {s.origin.x, s.origin.y, s.origin.z, s.xAxis.x, s.xAxis.y, s.xAxis.z, s.yAxis.x,
                     s.yAxis.y, s.yAxis.z})
      out += std::to_string(d) + ",";
  }
  return out;
}

// Every item the copy filer holds, in order, as comparable texts.
std::vector<std::string> Drain(MvCopyFiler& f) {
  std::vector<std::string> out;
  for (;;) {
    MvFilerItem* item = nullptr;
    if (f.PopItem(&item) != MvDef::eOk || !item) break;
    out.push_back(Describe(item));
    delete item;
  }
  return out;
}

TEST_F(MvProductTest, ANewProductHasTheDefaults) {
  MvProduct p;
  EXPECT_EQ(p.systemClass, 8);
  EXPECT_EQ(p.maker, "MERVIK");
  EXPECT_EQ(p.auxInt4, -1);
  EXPECT_TRUE(p.IsCircular());
  EXPECT_FALSE(p.IsRectangular());
  EXPECT_FALSE(p.IsFlatOval());
  EXPECT_EQ(p.MinLength(), 1.0);
  EXPECT_EQ(p.CalcType(), 4);
  EXPECT_TRUE(p.GetDimensionName().empty());
  ASSERT_NE(p.extendedData, nullptr);
}

TEST_F(MvProductTest, ModelNameFromTheSizeName) {
  struct Case {
    const char* model;
    const char* size;
    const char* expected;
  };
  for (const Case& c : {Case{"ABC", "ABC-100", "ABC"}, Case{"X", "AB-100", "AB"},
                        Case{"X", "ABCDEFGHIJ-5", "ABCDEFGHIJ-5"}, Case{"", "AB-1", ""}}) {
    MvProduct p;
    p.model = c.model;
    p.productSizeName = c.size;
    EXPECT_EQ(p.GetModelName(), c.expected) << c.size;
  }
}

TEST_F(MvProductTest, ANewGuidHasRegistryForm) {
  MvProduct p;
  p.CreateGuid();
  EXPECT_EQ(p.guid.size(), 38u);
  EXPECT_EQ(p.guid.front(), '{');
}

TEST_F(MvProductTest, AFullProductSurvivesACopy) {
  MvProduct p;
  p.situation = MvSituation(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  auto* c = new MvProductConnection;
  c->jointIndex = 3;
  c->otherJointIndex = 1;
  c->otherProductId.Set(5);
  c->otherHandle.text = "2B";
  p.connections.Append(c);
  auto* soft = new VCircFemale;
  soft->hard = false;
  p.joints.Insert(soft, 3);
  p.diagram = std::make_unique<MvStandardDiagram>();
  p.diagram->SetPressure(0, 2.0, 0.5);
  p.insulation = std::make_unique<MvInsulation>();
  p.insulation->AddSingleLayerSegment(50, true, true);
  p.SetExtendedData("AERODUX", "SEL_MODEL", "M1");
  p.properties = std::make_unique<std::map<std::string, std::string>>();
  (*p.properties)["Default"] = "BLOCK";
  p.handle.text = "1A";
  p.maker = "Other";
  p.guid = "{X}";
  p.productNumber = 17;
  p.pieceLabel = "P17";
  p.totalPressureDrop = 12.5;
  p.positionLocked = true;

  std::unique_ptr<MvObject> copyObject(p.Clone());
  auto* copy = dynamic_cast<MvProduct*>(copyObject.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->version, 600);
  EXPECT_EQ(copy->situation.origin, p.situation.origin);
  EXPECT_EQ(copy->situation.xAxis, p.situation.xAxis);
  ASSERT_EQ(copy->connections.size(), 1);
  EXPECT_EQ(copy->connections.GetAt(0)->otherProductId.Data(), 5u);
  EXPECT_EQ(copy->connections.GetAt(0)->otherHandle.text, "2B");
  ASSERT_NE(copy->joints[3u], nullptr);
  EXPECT_NE(copy->joints[3u], soft);
  EXPECT_NE(VCircFemale::Cast(copy->joints[3u]), nullptr);
  ASSERT_NE(copy->diagram, nullptr);
  EXPECT_NE(copy->diagram.get(), p.diagram.get());
  EXPECT_EQ(copy->diagram->IsKindOf(), MvDef::eStandardDiagram);
  ASSERT_NE(copy->insulation, nullptr);
  EXPECT_EQ(copy->insulation->segments.size(), 1u);
  EXPECT_EQ(*copy->extendedData, *p.extendedData);
  ASSERT_NE(copy->properties, nullptr);
  EXPECT_EQ(*copy->properties, *p.properties);
  EXPECT_EQ(copy->maker, "Other");
  EXPECT_EQ(copy->guid, "{X}");
  EXPECT_EQ(copy->productNumber, 17u);
  EXPECT_EQ(copy->totalPressureDrop, 12.5);
  EXPECT_TRUE(copy->positionLocked);

  // Writing the copy gives the same record as writing the original.
  MvCopyFiler a;
  MvCopyFiler b;
  p.OutFields(&a);
  copy->OutFields(&b);
  const std::vector<std::string> first = Drain(a);
  const std::vector<std::string> second = Drain(b);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "item " << i;
}

TEST_F(MvProductTest, AHandWrittenRecordReadsAndWritesBackIdentical) {
  MvCopyFiler written;
  WriteRecord(written, 600);
  MvCopyFiler expected;
  WriteRecord(expected, 600);
  MvProduct p;
  p.InFields(&written);
  EXPECT_EQ(p.maker, "ACME");
  EXPECT_EQ(p.pieceLabel, "PL");
  std::string value;
  p.GetExtendedDataValue("APP", "K", value);
  EXPECT_EQ(value, "V");
  MvCopyFiler again;
  p.OutFields(&again);
  EXPECT_EQ(Drain(again), Drain(expected));
}

TEST_F(MvProductTest, VersionsTheReaderRefuses) {
  for (int v : {601, 26}) {
    MvCopyFiler f;
    WriteRecord(f, v);
    MvProduct p;
    EXPECT_THROW(p.InFields(&f), MvDef::ErrorStatus) << v;
  }
  for (int v : {25, 27}) {
    MvCopyFiler f;
    WriteRecord(f, v);
    MvProduct p;
    EXPECT_NO_THROW(p.InFields(&f)) << v;
    EXPECT_EQ(p.version, v);
    EXPECT_EQ(p.artNr, "ART");
  }
}

TEST_F(MvProductTest, AVersionOneRecordKeepsTheUnsetSystemClass) {
  MvCopyFiler f;
  WriteRecord(f, 1);
  MvProduct p;
  p.InFields(&f);
  EXPECT_EQ(p.systemClass, 8);
  EXPECT_TRUE(p.model.empty());
  EXPECT_EQ(p.productSizeName, "D100");
}

TEST_F(MvProductTest, GuidAndPieceLabelFromVersion28) {
  MvCopyFiler f;
  WriteRecord(f, 28, "ACME", "");
  MvProduct p;
  p.InFields(&f);
  EXPECT_EQ(p.guid.size(), 38u);
  MvCopyFiler old;
  WriteRecord(old, 27, "ACME", "");
  MvProduct q;
  q.pieceLabel = "kept";
  q.InFields(&old);
  EXPECT_TRUE(q.guid.empty());
  EXPECT_EQ(q.pieceLabel, "kept");
}

TEST_F(MvProductTest, OldMakerNamesBecomeTheMaker) {
  struct Case {
    const char* stored;
    const char* read;
  };
  for (const Case& c : {Case{"IDB_x", "MERVIK"}, Case{"4abc", "MERVIK"}, Case{"xIDB_", "xIDB_"}}) {
    MvCopyFiler f;
    WriteRecord(f, 600, c.stored);
    MvProduct p;
    p.InFields(&f);
    EXPECT_EQ(p.maker, c.read) << c.stored;
  }
}

TEST_F(MvProductTest, OlderRecordsResetTheAuxiliaryValues) {
  MvCopyFiler f;
  WriteRecord(f, 408);
  MvProduct p;
  p.auxDouble2 = 3.0;
  p.InFields(&f);
  EXPECT_EQ(p.auxDouble2, 0.0);
}

TEST_F(MvProductTest, TooManyConnectionsAreRefusedOnBothSides) {
  MvProduct p;
  for (int i = 0; i < 101; ++i) p.connections.Append(new MvProductConnection);
  EXPECT_EQ(p.CheckWritable(), MvDef::eRecordRefused);
  MvCopyFiler out;
  EXPECT_THROW(p.OutFields(&out), MvDef::ErrorStatus);
  MvFilerItem* item = nullptr;
  EXPECT_NE(out.PopItem(&item), MvDef::eOk);  // nothing written
  EXPECT_EQ(p.Clone(), nullptr);

  MvCopyFiler in;
  WriteRecord(in, 600, "ACME", "{G}", 101);
  MvProduct q;
  EXPECT_THROW(q.InFields(&in), MvDef::ErrorStatus);
}

TEST_F(MvProductTest, AnUnknownJointClassRefusesTheRecord) {
  MvCopyFiler f;
  f.WriteItem(600);
  f.WriteItem(MvSituation());
  f.WriteItem(0);
  f.WriteItem(1);
  f.WriteItem(std::string("NoSuchJoint"));
  f.WriteItem(0);
  MvProduct p;
  EXPECT_THROW(p.InFields(&f), MvDef::ErrorStatus);
}

TEST_F(MvProductTest, NotANumberInTheSituationIsRepaired) {
  MvCopyFiler f;
  WriteRecord(f, 1);
  MvCopyFiler g;
  // Replace the situation with one holding NaN.
  MvFilerItem* item = nullptr;
  f.PopItem(&item);
  g.PushItem(item);
  f.PopItem(&item);
  delete item;
  g.WriteItem(MvSituation(AcGePoint3d(NAN, 1, 1), AcGeVector3d(NAN, 0, 0), AcGeVector3d(0, 1, 0)));
  while (f.PopItem(&item) == MvDef::eOk && item) g.PushItem(item);
  MvProduct p;
  p.InFields(&g);
  EXPECT_EQ(p.situation.origin, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(p.situation.xAxis, AcGeVector3d(1, 0, 0));
}

}  // namespace
