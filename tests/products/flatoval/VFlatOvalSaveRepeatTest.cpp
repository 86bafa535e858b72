// SAVE of an unchanged drawing gives the same file from one run of the host to the next:
// the proxy graphics of flat-oval fittings with collars (drawn from bodies the hosts
// builds on several threads at once, each with a heap of its own) come out alike.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcRxClass.h"
#include "host/MvAcEntity.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "products/kit/ProductKit.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"

namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A transition to a circle, a boot tee with a circular branch and a reducer cross with
// circular branches, each in several sizes so that the bodies are built apart.
void AppendFittings(AcDbDatabase& db) {
  const double right = std::numbers::pi / 2;
  for (double d : {160.0, 200.0, 250.0, 315.0}) {
    const std::vector<std::pair<const char*, MvObject::DataMap>> fittings = {
        {"VFlatOvalCircEccTrans",
         {{"height1", 300}, {"width1", 600}, {"diameter2", d}, {"offsetHeight", 100}, {"offsetWidth", -100},
          {"length", 90}, {"offsetType", 5}}},
        {"VFlatOvalBootCircTee",
         {{"height1", 300}, {"width1", 500}, {"diameter", d}, {"length1", 700}, {"length2", 800},
          {"length3", 900}, {"bootAngle", 0.25}, {"angle", right}, {"bootOffset", 120}}},
        {"VFlatOvalReducerBootCircX",
         {{"height1", 300}, {"width1", 500}, {"diameter3", d}, {"diameter4", 160}, {"length1", 700},
          {"length2", 800}, {"length3", 900}, {"length4", 1000}, {"bootOffset", 120}, {"height2", 250},
          {"width2", 420}, {"length5", 1100}}},
    };
    for (const auto& [className, data] : fittings) {
      MvProduct* product = MvProduct::Create(className);
      ASSERT_NE(product, nullptr) << className;
      product->SetData(data);
      aerodux::test::AppendProduct(db, kit::AsTheHostReadsIt(product));
    }
  }
}

TEST(VFlatOvalSaveRepeat, TwoSavesInTwoRunsOfTheHostGiveOneFile) {
  MvBuildAllClasses();
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  aerodux::test::TempDir dir;
  const std::string made = (dir / "made.drw").string();
  {
    AcDbDatabase db;
    AppendFittings(db);
    ASSERT_EQ(db.saveAs((dir / "made.drw").wstring().c_str()), Acad::eOk);
  }
  std::vector<std::string> saved;
  for (const char* name : {"first.drw", "second.drw"}) {
    const std::string path = (dir / name).string();
    const auto run = aerodux::test::RunProcess(aerodux::test::BinPath("cadhost"),
                                               {"--install", AERODUX_DATA_DIR, "-c", "OPEN " + made + "; SAVE " + path + "; QUIT"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    saved.push_back(FileBytes(path));
    ASSERT_FALSE(saved.back().empty()) << name;
  }
  EXPECT_TRUE(saved[0] == saved[1]) << "the two saves differ (" << saved[0].size() << " and " << saved[1].size()
                                    << " bytes)";
}

}  // namespace
