/*
 * Checks how a product is bound to a system and discipline of the project, how its system class
 * reaches its joints, and how the country changes its lining type and model name. The fixture's
 * tests share the one settings object that MvAcMain hands out, refilled before and reset after
 * each test. The country checks take two steps: a parameterised test writes the country into an
 * install folder and starts a child process, and the DISABLED_ test of that country does the
 * checking there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "catalogue/MvProportions.h"
#include "filing/MvCopyFiler.h"
#include "settings/MvAcMain.h"
#include "joint/MvJoint.h"
#include "joint/VPipeEnd.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ScopedEnv;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

class MvProductSystemTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvObject::ClassInit();
    MvProduct::ClassInit();
    MvJoint::ClassInit();
    VPipeEnd::ClassInit();
    MvBuildAllClasses();
  }
  // The project starts with the ventilation supply system "KX1", current, and a
  // heating supply system "H1".
  void SetUp() override {
    // The reference below names the program-wide settings, so this assignment changes what
    // products look up. Without it, systems and class changes of an earlier test would still be
    // there.
    settings = MvProjectSettings();
    settings.SetStartValues();
    MvContextSystem heating;
    heating.SetSystemName("H1");
    heating.SetDiscipline("Heating");
    heating.SetSystemType("Supply");
    settings.AddSystem(heating);
  }
  // Later suites of this program read products with the empty project again.
  void TearDown() override { settings = MvProjectSettings(); }

  // The product written and read back into a new product.
  static std::unique_ptr<MvProduct> ReadBack(MvProduct& product) {
    // Writing and reading go through one filer, and InFields takes the items in the order
    // OutFields put them. The system lookup under test happens inside InFields, so the fresh
    // product shows what reading alone produced.
    MvCopyFiler filer;
    product.OutFields(&filer);
    auto read = std::make_unique<MvProduct>();
    read->InFields(&filer);
    return read;
  }

  // The text becomes the joint's systemType; the indexes 0 and 1 are those by which the joints are
  // looked up later.
  static void AddPipeEnds(MvProduct& product, const char* first, const char* second) {
    product.joints.Insert(new VPipeEnd(first), 0);
    product.joints.Insert(new VPipeEnd(second), 1);
  }

  MvProjectSettings& settings = MvAcMain::ProjSettings();
};

TEST_F(MvProductSystemTest, AReadProductTakesItsSystemsNameAndDiscipline) {
  MvProduct product;
  // The lookup ignores case, and the product then takes the project's spelling: "kx1" comes back
  // as "KX1". The discipline name is not set here, so it can only come from the system found.
  product.systemName = "kx1";
  std::unique_ptr<MvProduct> read = ReadBack(product);
  EXPECT_EQ(read->systemName, "KX1");
  EXPECT_EQ(read->disciplineName, "Ventilation");
  ASSERT_NE(read->GetDiscipline(), nullptr);
  EXPECT_EQ(read->GetDiscipline()->SystemClass(), MvDef::eSupply);
}

TEST_F(MvProductSystemTest, AClassTheSystemDoesNotAllowGivesWayToTheDisciplinesClass) {
  MvProduct product;
  product.systemName = "H1";
  product.systemClass = MvDef::eInlet;  // heating has no inlet
  std::unique_ptr<MvProduct> read = ReadBack(product);
  EXPECT_EQ(read->disciplineName, "Heating");
  EXPECT_EQ(read->systemClass, MvDef::eSupply);

  product.systemClass = MvDef::eReturn;  // allowed: kept
  EXPECT_EQ(ReadBack(product)->systemClass, MvDef::eReturn);
}

// With no system to consult, reading keeps the stored name, class and discipline rather than
// falling back to the current system.
TEST_F(MvProductSystemTest, ASystemTheProjectLacksLeavesTheProductAsRead) {
  MvProduct product;
  product.systemName = "Elsewhere";
  product.systemClass = MvDef::eExhaust;
  product.disciplineName = "Ventilation";
  std::unique_ptr<MvProduct> read = ReadBack(product);
  EXPECT_EQ(read->systemName, "Elsewhere");
  EXPECT_EQ(read->systemClass, MvDef::eExhaust);
  EXPECT_EQ(read->disciplineName, "Ventilation");
}

TEST_F(MvProductSystemTest, AProductWithoutSystemIsBoundToTheCurrentOne) {
  MvProduct product;
  product.systemClass = MvDef::eExhaust;
  // GetSystem is more than a getter: for an empty system name it picks the current system and
  // writes its name into the product.
  MvContextSystem* system = product.GetSystem();
  ASSERT_NE(system, nullptr);
  // The same pointer, not an equal copy: the change of type checked below is made in the project's
  // own system and is seen by whatever else uses it.
  EXPECT_EQ(system, settings.GetSystem("KX1"));
  EXPECT_EQ(product.systemName, "KX1");
  // The product's class re-types the project's system.
  EXPECT_EQ(system->systemType, "Exhaust");
  // Only an empty name falls back to the current system. A name that is not found gives null,
  // which callers have to expect.
  product.systemName = "missing";
  EXPECT_EQ(product.GetSystem(), nullptr);
}

TEST_F(MvProductSystemTest, SetSystemAndSetDisciplineRefuseWhatDoesNotExist) {
  MvProduct product;
  EXPECT_FALSE(product.SetSystem("missing"));
  // The cast selects the overload that takes a system pointer.
  EXPECT_FALSE(product.SetSystem(static_cast<MvContextSystem*>(nullptr)));
  EXPECT_TRUE(product.systemName.empty());
  EXPECT_TRUE(product.SetSystem("h1"));
  EXPECT_EQ(product.systemName, "H1");
  EXPECT_EQ(product.disciplineName, "Heating");
  // Kept to show that a refused discipline, null or unknown, leaves the one already held in place.
  MvDisciplineBase* held = product.GetDiscipline();
  EXPECT_FALSE(product.SetDiscipline(static_cast<MvDisciplineBase*>(nullptr)));
  EXPECT_FALSE(product.SetDiscipline(std::string("NoSuchDiscipline")));
  EXPECT_EQ(product.GetDiscipline(), held);
  EXPECT_TRUE(product.SetDiscipline(std::string("Ventilation")));
  EXPECT_EQ(product.disciplineName, "Ventilation");
}

TEST_F(MvProductSystemTest, TheSystemClassRetypesJointsThatShareOneType) {
  struct Case {
    const char* first;
    const char* second;
    const char* firstAfter;
    const char* secondAfter;
  };
  // In the first pair the types differ only in case, which counts as shared, so both joints become
  // "Exhaust". In the second pair they differ, so each joint keeps its own type although the
  // product's class changes.
  for (const Case& c : {Case{"Supply", "supply", "Exhaust", "Exhaust"}, Case{"Supply", "Exhaust", "Supply", "Exhaust"}}) {
    SCOPED_TRACE(c.second);
    MvProduct product;
    ASSERT_TRUE(product.SetSystem("KX1"));
    AddPipeEnds(product, c.first, c.second);
    product.SetSystemClass(MvDef::eExhaust, true);
    EXPECT_EQ(product.systemClass, MvDef::eExhaust);
    EXPECT_EQ(product.GetDiscipline()->SystemClass(), MvDef::eExhaust);
    EXPECT_EQ(product.joints[0u]->systemType, c.firstAfter);
    EXPECT_EQ(product.joints[1u]->systemType, c.secondAfter);
  }
  // A lone joint has no other to share its type with, so it stays "Supply" even though the class
  // is now exhaust.
  MvProduct single;
  ASSERT_TRUE(single.SetSystem("KX1"));
  single.joints.Insert(new VPipeEnd("Supply"), 0);
  single.SetSystemClass(MvDef::eExhaust, true);
  EXPECT_EQ(single.joints[0u]->systemType, "Supply");
}

TEST_F(MvProductSystemTest, TheProportionsAreTheProgramsOne) {
  EXPECT_EQ(MvProduct::pProportions, &MvProportions::Instance());
}

// A product of a breakable series.
class BreakableProduct : public MvProduct {
 public:
  // Lets the lining cases reach the branch for breakable products, which a plain MvProduct is not
  // expected to take.
  bool IsBreakable() override { return true; }
};

// The lining rule and the old model names ask the country, which a process reads once:
// each country runs in a process of its own.
class ProductInCountryTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ProductInCountryTest, RunsTheCountrysChecks) {
  const std::string country = GetParam();
  TempDir install("install");
  WriteFileBytes(install / "Application.txt", country + "\r\n");
  // The folder and the variable last until the end of the test, so both still exist while the
  // child process runs.
  ScopedEnv folder("CADHOST_INSTALL", install.path().string());
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("ProductInCountry.DISABLED_" + country, &output)) << output;
}

// Each value needs a test named DISABLED_ plus that value, since the child's test name is built
// from it. The prefix keeps those tests out of an ordinary run, where the country may be another.
INSTANTIATE_TEST_SUITE_P(Countries, ProductInCountryTest, ::testing::Values("US", "SE"));

struct LiningCase {
  const char* setName;
  bool breakable;
  int lining;
};

void ExpectLinings(std::initializer_list<LiningCase> cases) {
  MvProjectSettings& settings = MvAcMain::ProjSettings();
  // The start value 1 and the settings 5 and 7 all differ, so the result tells which rule applied:
  // 5 the default lining, 7 the double wall lining, 1 no change. The settings are not put back
  // afterwards.
  settings.defaultLiningType = 5;
  settings.doubleWallLiningType = 7;
  for (const LiningCase& c : cases) {
    SCOPED_TRACE(c.setName);
    // The two arms have different pointer types; the one to the derived class converts to the
    // base.
    std::unique_ptr<MvProduct> product = c.breakable ? std::make_unique<BreakableProduct>() : std::make_unique<MvProduct>();
    product->setName = c.setName;
    product->liningType = 1;
    product->SetDefaultData();
    EXPECT_EQ(product->liningType, c.lining);
  }
}

// A record of version 28 or later holding the model name; every other value empty, zero
// or unset.
void WriteRecordWithModel(MvFiler& f, int version, const std::string& model) {
  f.WriteItem(version);
  f.WriteItem(MvSituation());
  for (int count : {0, 0, 0}) f.WriteItem(count);  // connections, soft joints, hard joints
  for (int i = 0; i < 5; ++i) f.WriteItem("");    // handle source and text, maker, system, size
  f.WriteItem(8);
  f.WriteItem(model);
  f.WriteItem("");  // floor
  // The type of each literal selects what is stored: 0.0 a double, 0 an int, false a flag. Writing
  // 0 for 0.0 would put an item of the wrong kind where the reader expects a double.
  f.WriteItem(0.0);
  f.WriteItem(0.0);
  f.WriteItem(false);  // no diagram
  f.WriteItem(0.0);
  f.WriteItem("");     // set
  f.WriteItem(false);  // no insulation
  for (int value : {0, 0, 0}) f.WriteItem(value);
  f.WriteULong(0);
  f.WriteItem("");
  f.WriteItem(false);
  f.WriteULong(0);
  f.WriteULong(0);
  f.WriteItem(0);
  f.WriteItem(0);
  for (int i = 0; i < 4; ++i) f.WriteItem("");  // discipline, article number, GUID, piece label
  // A record below 400 ends with the piece label, so 399 stops here and 400 goes on with two more
  // items.
  if (version < 400) return;
  f.WriteItem(0);  // no extended data
  f.WriteItem(0);  // lining type
}

std::string ModelRead(int version, const std::string& model) {
  MvCopyFiler f;
  WriteRecordWithModel(f, version, model);
  MvProduct product;
  product.InFields(&f);
  EXPECT_EQ(product.version, version);
  return product.model;
}

TEST(ProductInCountry, DISABLED_US) {
  // Stops at once if the process runs under another country, where the expectations below would
  // not hold.
  ASSERT_EQ(MvRegUnits::GetCountryName(), "US");
  ExpectLinings({{"FODW-12", false, 5},
                 {"Double Wall 2", false, 7},
                 {"Double Wall 2", true, 2},
                 {"Double", false, 1},
                 {"Single Wall", false, 1}});
  // The old name is rewritten only in records below 400 and only in this spelling: "FOB45" gains
  // an E, while lower case and "FOSP" stay as they are.
  EXPECT_EQ(ModelRead(399, "FOB45"), "FOEB45");
  EXPECT_EQ(ModelRead(399, "fob45"), "fob45");
  EXPECT_EQ(ModelRead(399, "FOSP"), "FOSP");
  EXPECT_EQ(ModelRead(400, "FOB45"), "FOB45");
}

TEST(ProductInCountry, DISABLED_SE) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "SE");
  // Neither rule applies in this country: set names that change the lining under US leave it at 1,
  // and the old model name stays.
  ExpectLinings({{"FODW-12", false, 1}, {"Double Wall 2", true, 1}});
  EXPECT_EQ(ModelRead(399, "FOB45"), "FOB45");
}

}  // namespace
