/*
 * Checks how a product is built, copied, written to a filer and read back. The reading tests
 * mostly describe a record as a StoredRecord, changing a default or two, let WriteRecord lay it
 * out in a memory filer, and pass that filer to the product's reader. Joints are created from the
 * class names in the record, so the fixture has to register those classes first. A record is a
 * bare sequence of items without field names, so WriteRecord must keep step with the reader for
 * every version; one item too many or too few shifts everything after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "ProductTestClasses.h"
#include "calc/MvStandardDiagram.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFilerItem.h"
#include "joint/MvCircJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "joint/VCircFemale.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/VProduct.h"
#include "products/rectangular/VRectSideProduct.h"

// A rectangular side product whose class builds one flanged end.
class TestSideProduct : public VRectSideProduct {
  MV_DECLARE_CLASS(TestSideProduct)

  TestSideProduct() { joints.Insert(new VRectFlanged, 0); }
};
// Registration is not finished here: the side product test runs ClassInit for the base classes,
// then for this one, then BuildHierarchy, before it asks for the class by this name.
MV_DEFINE_CLASS(TestSideProduct, "TestSideProduct", "VRectSideProduct")

namespace {

// Every joint class registered afresh for each test.
using MvProductTest = ProductRegistryTest;

// A hard joint as the record files it: its class name, then the flange record of a
// flanged joint when flangeLength is given (type and length, below version 407 nothing
// more).
struct StoredHardJoint {
  std::string className;
  // Left unset, just the class name is written. That suits a plain joint, and also a VRectFlanged
  // stored by version 28, which had no flange record yet.
  std::optional<double> flangeLength{};
};

// What WriteRecord writes; the defaults make one connection, no joints, no diagram and
// no insulation, fixed texts and small numbers.
struct StoredRecord {
  // The highest version these tests read successfully; 601 is refused.
  int version = 600;
  std::string maker = "ACME";
  std::string guid = "{G}";
  std::string pieceLabel = "PL";
  int connectionCount = 1;
  // Class names of soft joints, at indices 5, 6, ...; each followed by the record of a
  // plain soft joint.
  std::vector<std::string> softJoints{};
  std::vector<StoredHardJoint> hardJoints{};
  // The stored number of hard joints, when it is not the size of hardJoints.
  std::optional<int> hardCount{};
};

// Stored beside each soft joint's name; the reader puts the joint back at this index, where the
// unknown class test looks for it.
constexpr int kFirstSoftIndex = 5;
constexpr int kStoredFlangeType = 3;

// Writes a product record item by item, in the order the reader takes them.
void WriteRecord(MvFiler& f, const StoredRecord& r) {
  const int version = r.version;
  f.SetVersion(version);  // the joints' own records test it
  f.WriteItem(version);
  f.WriteItem(MvSituation(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
  f.WriteItem(r.connectionCount);
  // Five items per connection, written in full even for a count of 101, so that a refusal comes
  // from the count and not from a record that ends early.
  for (int i = 0; i < r.connectionCount; ++i) {
    f.WriteItem(i);
    f.WriteItem(5);
    f.WriteULong(9u);
    f.WriteItem(std::string());
    f.WriteItem(std::string("2A"));
  }
  f.WriteItem(static_cast<int>(r.softJoints.size()));
  for (std::size_t i = 0; i < r.softJoints.size(); ++i) {
    f.WriteItem(r.softJoints[i]);
    f.WriteItem(kFirstSoftIndex + static_cast<int>(i));
    // A temporary soft joint writes its own record here, in the layout of the version set on the
    // filer above.
    MvJoint(false).OutFields(&f);
  }
  if (version >= 12) {
    // With hardCount set, the announced number and the joints that follow disagree, which is how a
    // damaged count is made.
    f.WriteItem(r.hardCount.value_or(static_cast<int>(r.hardJoints.size())));
    for (const StoredHardJoint& joint : r.hardJoints) {
      f.WriteItem(joint.className);
      if (!joint.flangeLength) continue;
      f.WriteInt(kStoredFlangeType);
      f.WriteDouble(*joint.flangeLength);
      // From 407 on, a flange record carries two more items after type and length; leaving them
      // out would make the reader take the next joint's name for them.
      if (version >= 407) {
        f.WriteInt(0);
        f.WriteBoolean(false);
      }
    }
  }
  f.WriteItem(std::string());       // handle source
  f.WriteItem(std::string("1F"));   // handle text
  f.WriteItem(r.maker);
  f.WriteItem(std::string("SYS"));
  f.WriteItem(std::string("D100"));
  // From here each block belongs to the version that introduced it. A version 1 record ends with
  // the size name D100, so the reader has to leave or reset whatever the later blocks would fill.
  if (version >= 2) {
    // Differs from the constructor's 8, so a test can tell a value that was read from one that was
    // left alone.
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
  // The product number; version 28 records stored without a piece label get it as their label,
  // here "42".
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
  // The last item of versions 19 to 27. Finding "ART" in artNr therefore shows that everything
  // before it was read in step.
  if (version >= 19) f.WriteItem(std::string("ART"));
  if (version >= 28) {
    f.WriteItem(r.guid);
    f.WriteItem(r.pieceLabel);
  }
  if (version >= 400) {
    // The two counts of 1 nest: one application named APP, holding one key K with value V. The
    // lining type after them belongs to the same version step.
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
    // The last item of a version 600 record. It ends up in auxInt3, so a test that finds 16 there
    // knows the record was read to its end.
    f.WriteItem(16);
  }
}

// Reads the record into product: eOk, or the status the reader threw.
MvDef::ErrorStatus Read(MvProduct& product, MvFiler& f) {
  // The product is the caller's, so whatever was set before a refusal can still be inspected, such
  // as the version of a refused record. An exception of another type is not caught and fails the
  // test.
  try {
    product.InFields(&f);
  } catch (MvDef::ErrorStatus status) {
    return status;
  }
  return MvDef::eOk;
}

// The registered class name of the joint at index; empty for none.
std::string ClassAt(const MvProduct& p, unsigned index) {
  const MvJoint* joint = p.joints[index];
  return joint ? joint->GetClassName() : std::string();
}

// The type number leads the text, so equal values filed as different item types compare as
// different. Doubles are compared to the six decimals that to_string prints, and an item of a type
// not listed yields just its number.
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
    // Popping hands the item to the caller, hence the delete below. The filer is empty afterwards,
    // so a test that also wants to read the record needs a second filer with the same content.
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
  // The part of the size name before the dash wins over the model: X with AB-100 gives AB. The ten
  // letters before the dash in ABCDEFGHIJ-5 are not cut off; that name comes back whole.
  for (const Case& c : {Case{"ABC", "ABC-100", "ABC"}, Case{"X", "AB-100", "AB"},
                        Case{"X", "ABCDEFGHIJ-5", "ABCDEFGHIJ-5"}, Case{"", "AB-1", ""}}) {
    MvProduct p;
    p.model = c.model;
    p.productSizeName = c.size;
    EXPECT_EQ(p.GetModelName(), c.expected) << c.size;
  }
}

TEST_F(MvProductTest, AFullProductSurvivesACopy) {
  MvProduct p;
  // Axes turned by a quarter, so a copy that merely kept a default situation would not match.
  p.situation = MvSituation(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  auto* c = new MvProductConnection;
  c->jointIndex = 3;
  c->otherJointIndex = 1;
  c->otherProductId.Set(5);
  c->otherHandle.text = "2B";
  p.connections.Append(c);
  auto* soft = new VCircFemale;
  // Marked soft before it is inserted. Index 3 is also the jointIndex of the connection above, so
  // the two describe the same end.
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

  // Clone returns a raw pointer that the caller owns, and a null one for a product that can't be
  // written, as the test with 101 connections shows.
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
  // A different address with the same class means the joint was duplicated, not shared; sharing
  // would leave two products owning one joint. The diagram is checked the same way below.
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
  // Comparing whole records also covers stored fields that have no expectation of their own above,
  // such as productNumber's neighbours in the record.
  p.OutFields(&a);
  copy->OutFields(&b);
  const std::vector<std::string> first = Drain(a);
  const std::vector<std::string> second = Drain(b);
  // Has to stop the test on a mismatch, because the loop below indexes both lists by the length of
  // the first.
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "item " << i;
}

TEST_F(MvProductTest, AHandWrittenRecordReadsAndWritesBackIdentical) {
  MvCopyFiler written;
  WriteRecord(written, {});
  // A second, identical record, because reading takes the items out of the first one.
  MvCopyFiler expected;
  WriteRecord(expected, {});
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
  // 601 lies above the newest version. 26 is refused by itself: its neighbours 25 and 27 are read
  // in the loop below.
  for (int v : {601, 26}) {
    MvCopyFiler f;
    WriteRecord(f, {.version = v});
    MvProduct p;
    EXPECT_EQ(Read(p, f), MvDef::eRecordRefused) << v;
    // The version is stored in the product before it is judged, so it can be seen even after a
    // refusal.
    EXPECT_EQ(p.version, v);
  }
  for (int v : {25, 27}) {
    MvCopyFiler f;
    WriteRecord(f, {.version = v});
    MvProduct p;
    EXPECT_EQ(Read(p, f), MvDef::eOk) << v;
    EXPECT_EQ(p.version, v);
    EXPECT_EQ(p.artNr, "ART");
  }
}

// Version 1 has no system class item, so the 8 set by the constructor must survive the read. The
// size name is the last item such a record holds.
TEST_F(MvProductTest, AVersionOneRecordKeepsTheUnsetSystemClass) {
  MvCopyFiler f;
  WriteRecord(f, {.version = 1});
  MvProduct p;
  p.InFields(&f);
  EXPECT_EQ(p.systemClass, 8);
  EXPECT_TRUE(p.model.empty());
  EXPECT_EQ(p.productSizeName, "D100");
}

// The registry form of a GUID: braces around upper-case hex groups 8-4-4-4-12.
bool HasRegistryForm(const std::string& guid) {
  static const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
  // The whole text has to match, so the expression needs no anchors. The lower-case example in the
  // next test shows that the helper does reject something.
  return std::regex_match(guid, form);
}

TEST_F(MvProductTest, ANewGuidHasRegistryForm) {
  MvProduct p;
  p.CreateGuid();
  EXPECT_TRUE(HasRegistryForm(p.guid)) << p.guid;
  EXPECT_FALSE(HasRegistryForm("{0123abcd-0000-0000-0000-000000000000}"));
}

TEST_F(MvProductTest, GuidAndPieceLabelFromVersion28) {
  MvCopyFiler f;
  WriteRecord(f, {.version = 28, .guid = "", .pieceLabel = ""});
  MvProduct p;
  p.InFields(&f);
  EXPECT_TRUE(HasRegistryForm(p.guid)) << p.guid;
  EXPECT_EQ(p.pieceLabel, "42");  // the stored product number
  MvCopyFiler old;
  // A version 27 record ends before the GUID and the label, so the two values given here are not
  // written at all and the label set on q has to stay.
  WriteRecord(old, {.version = 27, .guid = "", .pieceLabel = ""});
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
  // The old prefix counts at the start of the name: IDB_x becomes MERVIK, while xIDB_ is kept as
  // stored.
  for (const Case& c : {Case{"IDB_x", "MERVIK"}, Case{"4abc", "MERVIK"}, Case{"xIDB_", "xIDB_"}}) {
    MvCopyFiler f;
    WriteRecord(f, {.maker = c.stored});
    MvProduct p;
    p.InFields(&f);
    EXPECT_EQ(p.maker, c.read) << c.stored;
  }
}

TEST_F(MvProductTest, OlderRecordsResetTheAuxiliaryValues) {
  MvCopyFiler f;
  // One version short of the two items added at 409. Unlike the label of a version 27 record, the
  // value is not left alone: the 3.0 set beforehand must become 0.
  WriteRecord(f, {.version = 408});
  MvProduct p;
  p.auxDouble2 = 3.0;
  p.InFields(&f);
  EXPECT_EQ(p.auxDouble2, 0.0);
}

// The same limit guards writing, cloning and reading. The writer has to check it before its first
// item, otherwise a refused product would leave a partial record behind.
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
  WriteRecord(in, {.connectionCount = 101});
  MvProduct q;
  EXPECT_EQ(Read(q, in), MvDef::eRecordRefused);
}

TEST_F(MvProductTest, ADamagedHardJointCountIsRefusedBeforeAnyJointIsMade) {
  // One past the limit, and the largest int. The joint list must still be empty afterwards, which
  // shows that the count is tested before the loop that would create joints.
  for (int count : {MvProduct::kMaxHardJoints + 1, 0x7FFFFFFF}) {
    MvCopyFiler f;
    WriteRecord(f, {.hardCount = count});
    MvProduct p;
    EXPECT_EQ(Read(p, f), MvDef::eRecordRefused) << count;
    EXPECT_EQ(p.joints.size(), 0) << count;
  }
  // Nor is a product with more hard joints than that written.
  MvProduct many;
  // The <= is deliberate: indices 0 to kMaxHardJoints make one joint more than allowed.
  for (int i = 0; i <= MvProduct::kMaxHardJoints; ++i) many.joints.Insert(new MvJoint(true), i);
  EXPECT_EQ(many.CheckWritable(), MvDef::eRecordRefused);
}

TEST_F(MvProductTest, AnUnknownJointClassRefusesTheRecord) {
  // The same record with a known class reads whole.
  MvCopyFiler known;
  // The control case: the records refused below differ from a readable one in the class name, so
  // the name is what gets them refused.
  WriteRecord(known, {.softJoints = {"MvJoint"}});
  MvProduct p;
  ASSERT_EQ(Read(p, known), MvDef::eOk);
  ASSERT_NE(p.joints[static_cast<unsigned>(kFirstSoftIndex)], nullptr);
  EXPECT_FALSE(p.joints[static_cast<unsigned>(kFirstSoftIndex)]->IsHard());
  EXPECT_EQ(p.auxInt3, 16);

  for (const StoredRecord& record : {StoredRecord{.softJoints = {"NoSuchJoint"}},
                                     StoredRecord{.hardJoints = {{"NoSuchJoint"}}}}) {
    MvCopyFiler f;
    WriteRecord(f, record);
    MvProduct q;
    EXPECT_EQ(Read(q, f), MvDef::eRecordRefused);
  }
}

TEST_F(MvProductTest, OldHardJointNamesReadAsTheirCurrentClasses) {
  const double tableLength = VRectFlanged().flangeLength;
  // Guards the cases below: if the table length were 25.5 too, a length read from the record could
  // not be told from a default one.
  ASSERT_NE(tableLength, 25.5);
  struct Case {
    const char* label;
    StoredRecord record;
    const char* readClass;
    double flangeLength;  // of a flanged joint read
  };
  // The flange length was first stored by version 29. A version 28 flange therefore keeps the
  // length its constructor gives it, and from 29 on the stored 25.5 replaces that.
  const Case cases[] = {
      // No joint class bears the old rectangular end's name, and it had no flange record.
      {"VRectEnd", {.hardJoints = {{"VRectEnd"}}}, "VRectFlanged", tableLength},
      {"flanged 28", {.version = 28, .hardJoints = {{"VRectFlanged"}}}, "VRectFlanged", tableLength},
      {"flanged 29", {.version = 29, .hardJoints = {{"VRectFlanged", 25.5}}}, "VRectFlanged", 25.5},
      {"flanged 600", {.hardJoints = {{"VRectFlanged", 25.5}}}, "VRectFlanged", 25.5},
      {"VFlatOvalEnd", {.hardJoints = {{"VFlatOvalEnd"}}}, "VFlatOvalMale", 0.0},
  };
  for (const Case& c : cases) {
    MvCopyFiler f;
    WriteRecord(f, c.record);
    MvProduct p;
    ASSERT_EQ(Read(p, f), MvDef::eOk) << c.label;
    EXPECT_EQ(p.artNr, "ART") << c.label;  // the rest of the record read in step
    ASSERT_EQ(p.joints.size(), 1) << c.label;
    EXPECT_EQ(ClassAt(p, 0), c.readClass) << c.label;
    EXPECT_TRUE(p.joints[0u]->IsHard()) << c.label;
    // The cast yields null for the flat oval case, so the 0.0 in its row is not compared with
    // anything.
    if (auto* flanged = VRectFlanged::Cast(p.joints[0u])) {
      EXPECT_EQ(flanged->flangeLength, c.flangeLength) << c.label;
    }
  }
}

// A record with one soft joint and three hard joints: a plain hard joint, a circular
// female end and a flange of length 25.5.
StoredRecord ThreeHardJoints() {
  return {.softJoints = {"MvJoint"},
          .hardJoints = {{"MvJoint"}, {"VCircFemale"}, {"VRectFlanged", 25.5}}};
}

// The product has one hard joint and the record three. As 3 is more than 1, the reader discards
// the product's joints and builds indices 0 to 2 from the record.
TEST_F(MvProductTest, MoreStoredHardJointsRebuildTheJoints) {
  TestProduct p;
  MvJoint* own = p.Add(new VCircFemale, 0);
  p.AddSoft(3);
  MvCopyFiler f;
  WriteRecord(f, ThreeHardJoints());
  ASSERT_EQ(Read(p, f), MvDef::eOk);
  // Every joint is made afresh, the soft joint just read included.
  EXPECT_EQ(p.joints.NumberOfSoftJoints(), 0);
  ASSERT_EQ(p.joints.size(), 3);
  EXPECT_NE(p.joints[0u], own);
  EXPECT_EQ(ClassAt(p, 0), "MvJoint");
  EXPECT_EQ(ClassAt(p, 1), "VCircFemale");
  const VRectFlanged* flanged = VRectFlanged::Cast(p.joints[2u]);
  ASSERT_NE(flanged, nullptr);
  EXPECT_EQ(flanged->flangeLength, 25.5);
}

// Two stored joints meet three of the product's own. Index 0 already has the stored class and
// keeps its object, index 1 is replaced by a VCircFemale, and index 2 lies beyond the record and
// stays.
TEST_F(MvProductTest, FewerStoredHardJointsKeepTheProductsOwn) {
  TestProduct p;
  MvJoint* first = p.Add(new VCircFemale, 0);
  MvJoint* second = p.Add(new VRectFlanged, 1);
  p.Add(new VCircFemale, 2);
  MvCopyFiler f;
  WriteRecord(f, {.hardJoints = {{"VCircFemale"}, {"VCircFemale"}}});
  ASSERT_EQ(Read(p, f), MvDef::eOk);
  ASSERT_EQ(p.joints.size(), 3);
  EXPECT_EQ(p.joints[0u], first);  // of the named class already
  EXPECT_NE(p.joints[1u], second);
  EXPECT_EQ(ClassAt(p, 1), "VCircFemale");
}

TEST_F(MvProductTest, ASideProductKeepsTheHardJointsItsClassBuilds) {
  // Base classes come first, and BuildHierarchy follows once all three are known; Get and
  // CreateMvObject below depend on that.
  VProduct::ClassInit();
  VRectSideProduct::ClassInit();
  TestSideProduct::ClassInit();
  MvObjectClass::BuildHierarchy();
  for (const char* name : {"VRectSideProduct", "TestSideProduct"}) {
    std::unique_ptr<MvObject> object(MvObjectClass::Get(name)->CreateMvObject());
    auto* p = dynamic_cast<MvProduct*>(object.get());
    ASSERT_NE(p, nullptr) << name;
    // Counted before the read, since the point is that reading leaves this number unchanged
    // although the record brings three hard joints and a soft one.
    const int own = p->joints.NumberOfHardJoints();
    MvCopyFiler f;
    WriteRecord(f, ThreeHardJoints());
    ASSERT_EQ(Read(*p, f), MvDef::eOk) << name;
    // The stored joints beyond its own and every soft joint are gone.
    EXPECT_EQ(p->joints.NumberOfSoftJoints(), 0) << name;
    EXPECT_EQ(p->joints.NumberOfHardJoints(), own) << name;
    EXPECT_EQ(p->joints.size(), own) << name;
    if (own > 0) {
      // The number of joints is the class's own, but their classes still come from the record: the
      // first stored joint is a plain MvJoint, and that is what index 0 holds.
      EXPECT_EQ(ClassAt(*p, 0), "MvJoint") << name;  // read from the record
    }
  }
}

TEST_F(MvProductTest, NotANumberInTheSituationIsRepaired) {
  MvCopyFiler f;
  WriteRecord(f, {.version = 1});
  MvCopyFiler g;
  // Replace the situation with one holding NaN.
  MvFilerItem* item = nullptr;
  // The version item moves over to g unchanged. The second item popped is the situation; it is not
  // passed on, so it has to be deleted here.
  f.PopItem(&item);
  g.PushItem(item);
  f.PopItem(&item);
  delete item;
  g.WriteItem(MvSituation(AcGePoint3d(NAN, 1, 1), AcGeVector3d(NAN, 0, 0), AcGeVector3d(0, 1, 0)));
  while (f.PopItem(&item) == MvDef::eOk && item) g.PushItem(item);
  MvProduct p;
  p.InFields(&g);
  // Just x was NaN, yet the whole origin goes back to zero; the valid 1 in y and z is not kept.
  EXPECT_EQ(p.situation.origin, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(p.situation.xAxis, AcGeVector3d(1, 0, 0));
}

}  // namespace
