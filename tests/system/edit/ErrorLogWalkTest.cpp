// The error log stepped through in a drawing: the prompts and the answers that move on or
// quit, the labels and product texts, the highlights, markers and vector, and the zoom.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdCommandLine.h"
#include "arx/AcEdGrDraw.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdInputSource.h"
#include "host/MvAcEntity.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "support/ProductEntities.h"
#include "system/edit/ModelCheck.h"
#include "system/edit/MvAcErrorLog.h"
#include "system/edit/MvErrorLog.h"

namespace {

std::vector<std::wstring> commands;
bool Record(const std::wstring& line) {
  commands.push_back(line);
  return true;
}

class ErrorLogWalk : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  ErrorLogWalk() {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    acedSetCommandExecutor(Record);
    acedClearTemporaryVectors();
    commands.clear();
  }
  ~ErrorLogWalk() override {
    acedSetInputSource(nullptr);
    acedSetCommandExecutor(nullptr);
    acedClearTemporaryVectors();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }

  // A straight of the table at x, with a product entity of its own in the drawing whose
  // handle it carries.
  MvProduct* Duct(double x) {
    auto* drawn = new VCircStraight(200, 1000);
    const AcDbObjectId id = aerodux::test::AppendProduct(db, drawn);
    ids.push_back(id);
    auto* duct = new VCircStraight(200, 1000);
    duct->situation.origin = AcGePoint3d(x, 0, 0);
    duct->handle.text = ObjectHandleText(id);
    table.AddProduct(duct);
    return duct;
  }
  void Entry(std::int32_t kind, MvProduct* first, MvProduct* second, int joint = 1, int otherJoint = 0) {
    MvErrorLogEntry entry;
    entry.kind = kind;
    entry.productId = first->GetId();
    if (second != nullptr) entry.otherProductId = second->GetId();
    entry.jointIndex = joint;
    entry.otherJointIndex = otherJoint;
    log.Append(entry);
  }
  // Runs the walk on the answers (lines split at ';'; the end of input cancels) and
  // answers what it printed.
  template <class Walk>
  std::string Walked(const std::string& answers, Walk walk) {
    AcEdInputSource input = AcEdInputSource::FromInline(answers);
    acedSetInputSource(&input);
    testing::internal::CaptureStdout();
    walk();
    const std::string printed = testing::internal::GetCapturedStdout();
    acedSetInputSource(nullptr);
    return printed;
  }
  std::string Vector(const std::string& answers) {
    return Walked(answers, [&] { MvAcErrorLog().ShowVector(log, &table); });
  }
  // The finding numbers in the order the walk showed them.
  static std::vector<int> Shown(const std::string& printed) {
    std::vector<int> shown;
    for (std::size_t at = printed.find(" #"); at != std::string::npos; at = printed.find(" #", at + 2))
      shown.push_back(std::stoi(printed.substr(at + 2)));
    return shown;
  }
  bool AnyHighlighted() {
    for (const AcDbObjectId& id : ids) {
      MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
      const bool on = entity != nullptr && entity->isHighlighted();
      if (entity != nullptr) entity->close();
      if (on) return true;
    }
    return false;
  }
  // Every vector drawn in colour 7 was drawn again, between the same points, in colour 0.
  static void ExpectEveryVectorErased() {
    const auto& vectors = acedTemporaryVectors();
    int drawn = 0;
    int erased = 0;
    for (const AcEdTemporaryVector& v : vectors) {
      EXPECT_TRUE(v.color == 7 || v.color == 0) << v.color;
      drawn += v.color == 7;
      erased += v.color == 0;
      if (v.color != 7) continue;
      bool found = false;
      for (const AcEdTemporaryVector& w : vectors)
        found = found || (w.color == 0 && w.from.isEqualTo(v.from) && w.to.isEqualTo(v.to));
      EXPECT_TRUE(found);
    }
    EXPECT_EQ(drawn, erased);
  }

  AcDbDatabase db;
  std::vector<AcDbObjectId> ids;
  MvProductTable table;
  MvErrorLog log;
};

TEST_F(ErrorLogWalk, OneEntryQuitsAtEnterAndIsShownAgainAtNext) {
  MvProduct* duct = Duct(0);
  Entry(MvErrorLogEntry::kApart, duct, nullptr);
  std::string printed = Vector("");
  EXPECT_NE(printed.find("\nUnresolved connection #1 (of 1): " + duct->GetDimensionName() + " (" + duct->handle.text +
                         ")... Action: Next/<Quit>"),
            std::string::npos)
      << printed;
  EXPECT_EQ(Shown(printed), (std::vector<int>{1}));
  EXPECT_EQ(Shown(Vector("N;N;")), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(commands.back(), L"._ZOOM _C 0,0,0 ");
  log = MvErrorLog();
  EXPECT_EQ(Vector(""), "") << "an empty log shows nothing";
}

TEST_F(ErrorLogWalk, EnterMovesOnUntilTheLastAndNextThereStartsAgain) {
  MvProduct* a = Duct(0);
  MvProduct* b = Duct(2000);
  MvProduct* c = Duct(4000);
  Entry(MvErrorLogEntry::kApart, a, b);
  Entry(MvErrorLogEntry::kApart, b, c);
  Entry(MvErrorLogEntry::kApart, c, nullptr);
  std::string printed = Vector(";;");
  EXPECT_EQ(Shown(printed), (std::vector<int>{1, 2, 3}));
  EXPECT_NE(printed.find("#1 (of 3): "), std::string::npos);
  EXPECT_NE(printed.find("... Action: Quit/<Next>"), std::string::npos) << printed;
  EXPECT_NE(printed.find("#3 (of 3)" ), std::string::npos);
  EXPECT_NE(printed.find("  <->  " + b->GetDimensionName() + " (" + b->handle.text + ")"), std::string::npos);
  EXPECT_EQ(commands, (std::vector<std::wstring>{L"._ZOOM _C 0,0,0 ", L"._ZOOM _C 2000,0,0 ", L"._ZOOM _C 4000,0,0 "}));

  EXPECT_EQ(Shown(Vector(";;N;Q")), (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(Shown(Vector(";q")), (std::vector<int>{1, 2})) << "Q quits anywhere";
  EXPECT_EQ(Shown(Vector(";")), (std::vector<int>{1, 2})) << "a cancel quits";
}

TEST_F(ErrorLogWalk, ShowLabelsHighlightsAndDrawsTheConnection) {
  MvProduct* a = Duct(0);
  MvProduct* b = Duct(1020);
  Entry(MvErrorLogEntry::kSectionMisfit, a, b);
  Entry(MvErrorLogEntry::kApart, b, a, 1, 0);
  const std::string printed = Walked(";", [&] { MvAcErrorLog().Show(log, &table); });
  const std::string first = " (" + a->handle.text + ")  <->  " + b->GetDimensionName() + " (" + b->handle.text + ")";
  EXPECT_NE(printed.find("\nDistant connection/Products don't fit together #1 (of 2): " + a->GetDimensionName() + first),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("\nDistant connection #2 (of 2): "), std::string::npos) << printed;
  EXPECT_FALSE(AnyHighlighted());
  const auto& vectors = acedTemporaryVectors();
  ASSERT_EQ(vectors.size(), 4u);
  EXPECT_TRUE(vectors[0].from.isEqualTo(AcGePoint3d(500, 0, 0)));
  EXPECT_TRUE(vectors[0].to.isEqualTo(AcGePoint3d(520, 0, 0)));
  EXPECT_EQ(vectors[0].color, 7);
  ExpectEveryVectorErased();
}

// A product the table does not hold is left out: no zoom, highlight or vector for it,
// and no text.
TEST_F(ErrorLogWalk, ShowLeavesOutAProductTheTableDoesNotHold) {
  MvProduct* a = Duct(0);
  MvProduct* gone = Duct(2000);
  Entry(MvErrorLogEntry::kApart, gone, a);
  ASSERT_TRUE(table.DeleteProduct(gone->GetId()));  // gone is freed here
  const std::string printed = Walked("", [&] { MvAcErrorLog().Show(log, &table); });
  EXPECT_NE(printed.find("\nDistant connection #1 (of 1):   <->  " + a->GetDimensionName()), std::string::npos)
      << printed;
  EXPECT_TRUE(commands.empty());
  EXPECT_TRUE(acedTemporaryVectors().empty());
  EXPECT_FALSE(AnyHighlighted());
}

TEST_F(ErrorLogWalk, AProductWithTwoFreeJointsIsShownTwiceWithBothMarkers) {
  MvProduct* duct = Duct(0);
  Entry(MvErrorLogEntry::kUnconnected, duct, nullptr, 0);
  Entry(MvErrorLogEntry::kUnconnected, duct, nullptr, 1);
  const auto unconnected = [&] { MvAcErrorLog().ShowUnconnectedProducts(log, &table); };
  const struct {
    double viewSize;
    double half;
  } cases[] = {{1000, 100}, {95, 9}, {5, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.viewSize);
    acedClearTemporaryVectors();
    ASSERT_EQ(db.currentView().setViewSize(c.viewSize), Acad::eOk);
    // Quit at the first: its markers stay on the screen's record with their erasures.
    const std::string printed = Walked("Q", unconnected);
    EXPECT_EQ(printed.find("\n2 product(s) has unconnected edges\n"), 0u) << printed;
    EXPECT_NE(printed.find("\nUnconnected object #1 (of 2)... Action: Quit/<Next>"), std::string::npos) << printed;
    const auto& vectors = acedTemporaryVectors();
    ASSERT_EQ(vectors.size(), 2u * 12u * 2u) << "12 lines a free joint, drawn and erased";
    // The first side of the square above joint 0 at (-500, 0, 0).
    EXPECT_TRUE(vectors[0].from.isEqualTo(AcGePoint3d(-500 + c.half, c.half, c.half)));
    EXPECT_TRUE(vectors[0].to.isEqualTo(AcGePoint3d(-500 - c.half, c.half, c.half)));
    ExpectEveryVectorErased();
  }
  // Both entries show the product with both markers: the second time the same lines go
  // through the screen's ink again, so drawn and erased twice nothing is left.
  acedClearTemporaryVectors();
  const std::string printed = Walked(";", unconnected);
  EXPECT_EQ(Shown(printed), (std::vector<int>{1, 2}));
  EXPECT_NE(printed.find("\nUnconnected object #2 (of 2)... Action: Next/<Quit>"), std::string::npos) << printed;
  EXPECT_TRUE(acedTemporaryVectors().empty());
  EXPECT_EQ(commands, (std::vector<std::wstring>(3 + 2, L"._ZOOM _C 0,0,0 "))) << "one a finding shown";
}

}  // namespace
