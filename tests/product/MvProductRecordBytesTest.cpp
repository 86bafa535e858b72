#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "calc/MvDiagram.h"
#include "calc/MvGrillDiagram.h"
#include "calc/MvSoundPointDiagram.h"
#include "calc/MvStandardDiagram.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"
#include "filing/MvFilerItem.h"
#include "joint/MvJoint.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "support/Bytes.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

using aerodux::test::Bytes;

class MvProductRecordBytesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvObject::ClassInit();
    MvProduct::ClassInit();
    MvJoint::ClassInit();
    MvObjectClass::BuildHierarchy();
  }
  TempDir dir;
};

// A version-600 product record, item by item in the record's order.
std::string HandWrittenRecord() {
  Bytes b;
  b.Int(600);                                         // 1 record version
  b.Doubles({1, 2, 3, 0, 1, 0, -1, 0, 0});            // 2 situation: origin, x axis, y axis
  b.Int(1);                                           // 3.1 one connection
  b.Int(3).Int(1);                                    // 3.2 its joint, the other product's joint
  b.Word(5);                                          // 3.3 the other product's id
  b.String("").String("2B");                          // 3.4 the other handle: source, text
  b.Int(1);                                           // 3.5 one soft joint
  b.String("MvJoint");                                // 3.6 its class
  b.Int(3);                                           // 3.7 its index
  b.Doubles({10, 0, 0, 1, 0, 0, 0, 1, 0})             // 3.8 the joint: situation,
      .Bool(false)                                    //     hard flag,
      .String("Supply");                              //     system type
  b.Int(0);                                           // 3.9 no hard joints
  b.String("").String("1A");                          // 4, 5 handle source, text
  b.String("ACME");                                   // 6 maker
  b.String("SYS");                                    // 7 system name
  b.String("D100");                                   // 8 size name
  b.Int(1);                                           // 9 system class: exhaust
  b.String("MDL");                                    // 10 model
  b.String("F1");                                     // 11 floor
  b.Double(1.5).Double(2.5);                          // 12, 13 design flow, flow
  b.Bool(false);                                      // 14 no diagram
  b.Double(3.5);                                      // 17 pressure drop
  b.String("SET");                                    // 18 set name
  b.Bool(false);                                      // 19 no insulation
  b.Int(4).Int(5).Int(6);                             // 21-23 material, design and dimension status
  b.Word(42);                                         // 24 product number
  b.String("custom");                                 // 25 custom text
  b.Bool(true);                                       // 26 inserted automatically
  b.Word(7).Word(8);                                  // 27, 28 calculation number, id number
  b.Int(9).Int(10);                                   // 29, 30 status, sound
  b.String("Ventilation");                            // 31 discipline
  b.String("ART-1");                                  // 32 article number
  b.String("{00000000-0000-0000-0000-000000000001}");  // 33 GUID
  b.String("PL");                                     // 34 piece label
  b.Int(1).String("APP").Int(1)                       // 35 extended data: one application
      .Int(7).String("K").String("V");                //    with one entry of kind 7
  b.Int(2);                                           // 36 lining type
  b.Double(0.25).Bool(true);                          // 37, 38 auxiliary double and flag
  b.Bool(true);                                       // 39 position locked
  b.Int(1).String("Default").String("BLK");           // 40, 41 one property
  b.Int(11).Double(12.5).Int(13).Double(14.5);        // 42-45 auxInt2, total pressure drop,
                                                      //       auxInt1, auxDouble1
  b.Int(-1).Int(16);                                  // 46, 47 auxInt4, auxInt3
  return b.data;
}

TEST_F(MvProductRecordBytesTest, AHandWrittenRecordReadsInAndWritesBackIdentical) {
  // The helpers store what the format says: 600 is 58 02 00 00, "AB" is 03 00 00 00 41
  // 42 00, 1.0 is 00 00 00 00 00 00 F0 3F.
  EXPECT_EQ(Bytes().Int(600).data, std::string("\x58\x02\x00\x00", 4));
  EXPECT_EQ(Bytes().String("AB").data, std::string("\x03\x00\x00\x00\x41\x42\x00", 7));
  EXPECT_EQ(Bytes().Double(1.0).data, std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8));

  const std::string record = HandWrittenRecord();
  const auto in = dir / "in.bin";
  WriteFileBytes(in, record);
  MvProduct product;
  {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(in.string().c_str(), MvFileFiler::eRead), MvDef::eOk);
    product.InFields(&filer);
    EXPECT_EQ(filer.Status(), MvDef::eOk);
    EXPECT_TRUE(filer.AtEnd());
  }
  EXPECT_EQ(product.version, 600);
  EXPECT_EQ(product.connections.GetAt(0)->otherHandle.text, "2B");
  ASSERT_NE(product.joints[3u], nullptr);
  EXPECT_EQ(product.joints[3u]->systemType, "Supply");
  EXPECT_EQ(product.systemClass, 1);
  EXPECT_EQ(product.pieceLabel, "PL");
  EXPECT_EQ((*product.properties)["Default"], "BLK");

  const std::string out = (dir / "out.bin").string();
  {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(out.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    product.OutFields(&filer);
    filer.Close();
    ASSERT_EQ(filer.Status(), MvDef::eOk);
  }
  EXPECT_EQ(ReadFileBytes(out), record);
}

// Every filed kind of diagram comes back as that kind; a record of another kind
// replaces the diagram a product holds instead of being read into it.
TEST_F(MvProductRecordBytesTest, EachDiagramKindSurvivesACopy) {
  struct Case {
    const char* name;
    std::unique_ptr<MvDiagram> (*make)();
    MvDef::DiagramType kind;
  };
  const Case cases[] = {
      {"standard", [] { return std::unique_ptr<MvDiagram>(new MvStandardDiagram); }, MvDef::eStandardDiagram},
      {"grille", [] { return std::unique_ptr<MvDiagram>(new MvGrillDiagram); }, MvDef::eGrillDiagram},
      {"sound point", [] { return std::unique_ptr<MvDiagram>(new MvSoundPointDiagram); },
       MvDef::eSoundPointDiagram},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MvProduct product;
    product.diagram = c.make();
    product.diagram->SetPressure(0, 2.0, 0.5);
    MvCopyFiler filer;
    product.OutFields(&filer);
    EXPECT_EQ(product.diagramType, c.kind);

    // The reader holds a diagram of each other kind first.
    for (const Case& held : cases) {
      MvCopyFiler copy;
      product.OutFields(&copy);
      MvProduct read;
      read.diagram = held.make();
      read.InFields(&copy);
      ASSERT_NE(read.diagram, nullptr);
      EXPECT_EQ(read.diagram->IsKindOf(), c.kind) << held.name;
      EXPECT_EQ(read.diagram->GetCurves().size(), product.diagram->GetCurves().size());
    }
  }
}

TEST_F(MvProductRecordBytesTest, APlainDiagramIsNotWrittenAndAnUnknownKindReadsAsAGrille) {
  MvProduct plain;
  plain.diagram = std::make_unique<MvDiagram>();
  EXPECT_EQ(plain.CheckWritable(), MvDef::eRecordRefused);
  MvCopyFiler refused;
  EXPECT_THROW(plain.OutFields(&refused), MvDef::ErrorStatus);

  // A grille record whose kind number was stored as 7.
  MvProduct grille;
  grille.diagram = std::make_unique<MvGrillDiagram>();
  MvCopyFiler written;
  grille.OutFields(&written);
  MvCopyFiler changed;
  bool kindNext = false;  // the kind follows the first true flag: the diagram is present
  bool replaced = false;
  for (;;) {
    MvFilerItem* item = nullptr;
    if (written.PopItem(&item) != MvDef::eOk || !item) break;
    if (auto* kind = dynamic_cast<MvFilerInt*>(item); kind && kindNext && !replaced) {
      EXPECT_EQ(kind->value, MvDef::eGrillDiagram);
      kind->value = 7;
      replaced = true;
    }
    if (auto* flag = dynamic_cast<MvFilerBoolean*>(item); flag && flag->value) kindNext = true;
    changed.PushItem(item);
  }
  ASSERT_TRUE(replaced);
  MvProduct read;
  read.InFields(&changed);
  ASSERT_NE(read.diagram, nullptr);
  EXPECT_EQ(read.diagram->IsKindOf(), MvDef::eGrillDiagram);
  EXPECT_EQ(read.diagramType, 7);
}

}  // namespace
