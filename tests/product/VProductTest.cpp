/*
 * Exercises the catalogue product base and its flow-controlling subclass: which classes count as
 * concrete or user defineable, how records are read back, and two small calculations. The record
 * tests put items into an in-memory filer and let InFields take them out in the same order, so
 * writer and reader must agree item by item. Records of older versions are written by hand through
 * two helpers, the product part first and the flow-controller part after it. The class registry
 * and the project settings are shared by the whole process, so the fixture resets both around each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/MvRestriction.h"
#include "filing/MvCopyFiler.h"
#include "settings/MvAcMain.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "product/VFlowControler.h"
#include "product/VProduct.h"
#include "settings/MvContextSystem.h"
#include "settings/MvProjectSettings.h"

// A concrete flow-controlling product class of no family.
class TestDamper : public VFlowControler {
  MV_DECLARE_CLASS(TestDamper)
};
MV_DEFINE_CLASS(TestDamper, "TestDamper", "VFlowControler")

namespace {

// Every model class registered, as at start-up; the project holds its start systems.
class VProductTest : public ::testing::Test {
 protected:
  // Classes left by an earlier test go first. The settings are replaced before the start values
  // are set, so that no system from another test remains.
  void SetUp() override {
    MvObjectClass::DestroyClasses();
    MvBuildAllClasses();
    MvAcMain::ProjSettings() = MvProjectSettings();
    MvAcMain::ProjSettings().SetStartValues();
  }
  void TearDown() override {
    MvAcMain::ProjSettings() = MvProjectSettings();
    MvObjectClass::DestroyClasses();
  }

  // A new object of the registered class name as a catalogue product, owned by the
  // caller.
  static std::unique_ptr<VProduct> Make(const char* name) {
    // Gives null for a name that is not registered.
    MvObjectClass* cls = MvObjectClass::Get(name);
    return std::unique_ptr<VProduct>(cls ? dynamic_cast<VProduct*>(cls->CreateMvObject()) : nullptr);
  }
};

TEST_F(VProductTest, AbstractBasesAreNotConcrete) {
  // Being abstract is an answer given at run time here, not a C++ property: Make creates objects
  // of the abstract bases as well.
  const struct {
    const char* name;
    bool concrete;
  } cases[] = {
      {"VProduct", false},   {"VFlowControler", false}, {"VCircTee45", false}, {"VCircTee", true},
      {"VTerminal", false},  {"VCircSimpleTerminal", false},
      // The terminal base answers for its family: only the base itself is abstract, so
      // the flow points, though the product list names them, are concrete.
      {"VFlowPoint", true},  {"VCircFlowPoint", true},
  };
  for (const auto& c : cases) {
    std::unique_ptr<VProduct> p = Make(c.name);
    ASSERT_TRUE(p) << c.name;
    EXPECT_EQ(p->IsConcrete(), c.concrete) << c.name;
  }
  // The test registers its own class, because SetUp has just emptied the registry. It overrides
  // nothing, so this shows that a subclass of the abstract VFlowControler is concrete by default.
  TestDamper::ClassInit();
  EXPECT_TRUE(TestDamper().IsConcrete());
}

TEST_F(VProductTest, OnlyFlowPointsAreNotUserDefineable) {
  for (const char* name : {"VFlowPoint", "VCircFlowPoint", "VRectFlowPoint", "VFlatOvalFlowPoint"}) {
    std::unique_ptr<VProduct> p = Make(name);
    ASSERT_TRUE(p) << name;
    EXPECT_FALSE(p->IsUserDefineable()) << name;
  }
  for (const char* name : {"VProduct", "VTerminal", "VCircTee"}) EXPECT_TRUE(Make(name)->IsUserDefineable()) << name;
}

TEST_F(VProductTest, ReadProductTakesTheProjectsFormOfItsSystem) {
  VProduct written;
  // Lower case on purpose: the system is found regardless of case and the product takes over the
  // project's spelling. The discipline is not set here, so a filled one after reading must come
  // from the project's system.
  written.systemName = "kx1";
  MvCopyFiler filer;
  written.OutFields(&filer);
  VProduct read;
  read.InFields(&filer);
  EXPECT_EQ(read.systemName, "KX1");
  EXPECT_EQ(read.disciplineName, MvAcMain::ProjSettings().GetSystem("KX1")->discipline);
  // Without this, two empty strings would satisfy the comparison above.
  EXPECT_FALSE(read.disciplineName.empty());
}

TEST_F(VProductTest, ReadProductOfAnUnknownSystemKeepsWhatItRead) {
  VProduct written;
  written.systemName = "Nowhere";
  written.disciplineName = "Mine";
  MvCopyFiler filer;
  written.OutFields(&filer);
  VProduct read;
  read.InFields(&filer);
  EXPECT_EQ(read.systemName, "Nowhere");
  EXPECT_EQ(read.disciplineName, "Mine");
}

// A product record of an older version with every field at a plain value, as the
// record reader expects it, then the flow-controller fields that version carries.
void WriteProductRecord(MvFiler& f, int version) {
  // The version leads because the later fields depend on it. The filer hands items back by
  // position, so an item added, dropped or moved here shifts what the reader gets for the rest.
  f.WriteItem(version);
  f.WriteItem(MvSituation());
  f.WriteItem(0);                     // connections
  f.WriteItem(0);                     // soft joints
  // This gate sits in the middle of the record: a version 11 record goes from the soft joints
  // straight to the handle source.
  if (version >= 12) f.WriteItem(0);  // hard joints
  f.WriteItem(std::string());         // handle source
  f.WriteItem(std::string());         // handle text
  f.WriteItem(std::string("MERVIK"));
  f.WriteItem(std::string());  // system name
  f.WriteItem(std::string());  // size name
  f.WriteItem(8);              // system class
  f.WriteItem(std::string());  // model
  f.WriteItem(std::string());  // floor
  f.WriteItem(0.0);            // design flow
  f.WriteItem(0.0);            // flow
  f.WriteItem(false);          // diagram
  f.WriteItem(0.0);            // pressure drop
  f.WriteItem(std::string());  // set name
  f.WriteItem(false);          // insulation
  f.WriteItem(0);              // material
  f.WriteItem(0);              // design status
  f.WriteItem(0);              // dimension status
  f.WriteULong(0u);            // product number
  if (version >= 10) f.WriteItem(std::string());
  if (version >= 12) {
    f.WriteItem(false);
    f.WriteULong(0u);
  }
  if (version >= 16) f.WriteULong(0u);
  if (version >= 17) {
    f.WriteItem(0);
    f.WriteItem(0);
    f.WriteItem(std::string());
  }
  if (version >= 19) f.WriteItem(std::string());
  if (version >= 28) {
    f.WriteItem(std::string("{G}"));
    f.WriteItem(std::string("PL"));
  }
  if (version >= 400) {
    f.WriteItem(0);  // extended data
    f.WriteItem(0);  // lining type
  }
  if (version >= 409) {
    f.WriteItem(0.0);
    f.WriteItem(false);
  }
}

// The flow-controller part: 2, true, 40, 90, a restriction, kind 2.
void WriteFlowControlerFields(MvFiler& f, int version) {
  // The gates are strict, so the four setup values start at version 10, the restriction at 12 and
  // the kind at 501.
  if (version > 9) {
    f.WriteItem(2.0);
    f.WriteItem(true);
    f.WriteItem(40.0);
    f.WriteItem(90.0);
  }
  if (version > 11) {
    // Tells the reader that a restriction follows; with false there would be none to read.
    f.WriteItem(true);
    MvRestriction restriction;
    restriction.SetData(10, 20, 80, 1, 2, 3, 4);
    restriction.OutFields(&f);
  }
  if (version > 500) f.WriteItem(2);
}

struct GateCase {
  int version;
  bool setup;
  bool restriction;
  bool kind;
};

TEST_F(VProductTest, FlowControlerReadsTheFieldsItsVersionHolds) {
  // The versions stand in pairs on either side of a gate: 9 and 10, 11 and 12, 500 and 501.
  const GateCase cases[] = {
      {9, false, false, false},  {10, true, false, false},  {11, true, false, false},
      {12, true, true, false},   {500, true, true, false},  {501, true, true, true},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.version);
    MvCopyFiler filer;
    WriteProductRecord(filer, c.version);
    WriteFlowControlerFields(filer, c.version);
    VFlowControler read;
    read.InFields(&filer);
    MvFilerItem* left = nullptr;
    // Reading too few items would leave one to pop. Together with the values below, this shows
    // that the reader and the record stay in step.
    EXPECT_NE(filer.PopItem(&left), MvDef::eOk);  // every item taken
    // Fields the version lacks keep their defaults: factor 1, the flag false, the rest 0 and no
    // restriction.
    EXPECT_DOUBLE_EQ(read.factor, c.setup ? 2.0 : 1.0);
    EXPECT_EQ(read.flag, c.setup);
    EXPECT_DOUBLE_EQ(read.setupFlow, c.setup ? 40.0 : 0.0);
    EXPECT_DOUBLE_EQ(read.setupPressure, c.setup ? 90.0 : 0.0);
    EXPECT_EQ(read.restriction != nullptr, c.restriction);
    if (read.restriction) {
      EXPECT_DOUBLE_EQ(read.restriction->MinPressure(10), 20);
    }
    EXPECT_EQ(read.setupKind, c.kind ? 2 : 0);
  }
}

TEST_F(VProductTest, FlowControlerRoundTripsAndDropsARestrictionReadAsAbsent) {
  VFlowControler written;
  written.factor = 0.5;
  written.flag = true;
  written.setupKind = 3;
  written.setupFlow = 12.5;
  written.setupPressure = 33;
  written.restriction = std::make_unique<MvRestriction>();
  written.restriction->SetData(10, 20, 80, 1, 2, 3, 4);
  std::unique_ptr<MvObject> copy(written.Clone());
  auto* read = VFlowControler::Cast(copy.get());
  ASSERT_TRUE(read);
  EXPECT_DOUBLE_EQ(read->factor, 0.5);
  EXPECT_TRUE(read->flag);
  EXPECT_EQ(read->setupKind, 3);
  EXPECT_DOUBLE_EQ(read->setupFlow, 12.5);
  EXPECT_DOUBLE_EQ(read->setupPressure, 33);
  ASSERT_TRUE(read->restriction);
  // The copy has a restriction of its own; sharing the pointer would have two owners free it.
  EXPECT_NE(read->restriction.get(), written.restriction.get());
  EXPECT_DOUBLE_EQ(read->restriction->MaxPressure(10), 80);

  VFlowControler without;
  MvCopyFiler filer;
  without.OutFields(&filer);
  // The target still holds the restriction from the clone, so reading a record without one has to
  // remove it, not just leave it alone.
  read->InFields(&filer);
  EXPECT_FALSE(read->restriction);
  MvCopyFiler again;
  read->OutFields(&again);
  VFlowControler check;
  // Starts with a restriction so that its loss proves the second record says there is none.
  check.restriction = std::make_unique<MvRestriction>();
  check.InFields(&again);
  EXPECT_FALSE(check.restriction);
}

TEST_F(VProductTest, FlowControlerRefusesARestrictionItCannotRead) {
  MvCopyFiler filer;
  WriteProductRecord(filer, 501);
  // In order: factor, flag, flow, pressure, and the mark that a restriction follows.
  filer.WriteItem(1.0);
  filer.WriteItem(false);
  filer.WriteItem(0.0);
  filer.WriteItem(0.0);
  filer.WriteItem(true);
  // One above the highest version the restriction knows, so reading stops here with an exception
  // and needs no further items.
  filer.WriteItem(MvRestriction::kVersion + 1);  // a newer restriction
  VFlowControler read;
  EXPECT_THROW(read.InFields(&filer), MvDef::ErrorStatus);
}

TEST_F(VProductTest, LockedPressureFollowsTheSquareLaw) {
  VFlowControler p;
  p.setupFlow = 50;
  p.setupPressure = 30;
  // The pressure grows with the square of the flow: 30 * (100 / 50)^2 = 120.
  EXPECT_DOUBLE_EQ(p.GetPressureForLockedProduct(100), 120);
  EXPECT_DOUBLE_EQ(p.GetPressureForLockedProduct(50), 30);
  p.setupFlow = 0;
  // A setup flow of 0 would be a division by zero in that law, so the answer is 0.
  EXPECT_EQ(p.GetPressureForLockedProduct(100), 0.0);
}

TEST_F(VProductTest, CodePatternNeedsANonEmptyPatternForTheModel) {
  VProduct p;
  p.model = "M1";
  EXPECT_FALSE(p.hasCodePattern());
  // An entry with an empty pattern counts the same as no entry.
  VProduct::productCodePatterns["M1"] = "";
  EXPECT_FALSE(p.hasCodePattern());
  VProduct::productCodePatterns["M1"] = "D[diameter1]";
  EXPECT_TRUE(p.hasCodePattern());
  p.model = "M2";
  EXPECT_FALSE(p.hasCodePattern());
  // The patterns are static and would carry over into later tests. A failed EXPECT does not end
  // the test, so this line still runs.
  VProduct::productCodePatterns.clear();
}

}  // namespace
