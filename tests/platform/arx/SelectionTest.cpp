// Picks and selection sets answered from input lines over what the current view draws.
#include <gtest/gtest.h>

#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbText.h"
#include "arx/AcEdSelection.h"

namespace {

// Feeds typed input or direct arguments to the host's selection calls and compares the chosen
// entities with three known lines. The fixture makes its database the working one and appends the
// lines, whose order decides both what lies on top and how sets are sorted. Answer installs the
// input and runs a call; Take turns the resulting set into ids and frees it. Working database and
// input source are global to the host, so the destructor resets both while the members they point
// to still exist.
class Selection : public ::testing::Test {
 protected:
  Selection() {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    // The plan view at one pixel per unit: a line along the bottom, one above it, and a
    // short one drawn last across the first.
    bottom = Add(AcGePoint3d(100, 100, 0), AcGePoint3d(300, 100, 0));
    upper = Add(AcGePoint3d(100, 200, 0), AcGePoint3d(300, 200, 0));
    across = Add(AcGePoint3d(200, 50, 0), AcGePoint3d(200, 150, 0));
  }
  ~Selection() override {
    acedSetInputSource(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  AcDbObjectId Add(const AcGePoint3d& a, const AcGePoint3d& b) {
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    // Once appended, the line belongs to the database, so it is closed and not deleted. Closing
    // the record as well lets the next Add open it for write again.
    auto* line = new AcDbLine(a, b);
    AcDbObjectId id;
    model->appendAcDbEntity(id, line);
    line->close();
    model->close();
    return id;
  }
  // The entities a set names, in its order; the set is freed.
  static std::vector<AcDbObjectId> Take(ads_name ss) {
    std::int32_t length = 0;
    EXPECT_EQ(acedSSLength(ss, &length), RTNORM);
    std::vector<AcDbObjectId> ids;
    for (std::int32_t i = 0; i < length; ++i) {
      ads_name entity;
      AcDbObjectId id;
      EXPECT_EQ(acedSSName(ss, i, entity), RTNORM);
      acdbGetObjectId(id, entity);
      ids.push_back(id);
    }
    // The index one past the end must fail and leave ss as it was, since the same name is freed
    // next. A second free then reports an error, so a set can't be used after Take.
    EXPECT_EQ(acedSSName(ss, length, ss), RTERROR);
    EXPECT_EQ(acedSSFree(ss), RTNORM);
    EXPECT_EQ(acedSSFree(ss), RTERROR);
    return ids;
  }
  int Answer(const std::string& lines, auto&& ask) {
    // The host is given a pointer, so the input is kept in a member that outlives the call.
    // Semicolons end the lines, and the source stays installed until the next Answer or an
    // explicit reset.
    input = AcEdInputSource::FromInline(lines);
    acedSetInputSource(&input);
    return ask();
  }

  AcDbDatabase db;
  AcDbObjectId bottom, upper, across;
  AcEdInputSource input = AcEdInputSource::FromInline("");
};

TEST_F(Selection, APickTakesTheTopmostEntityWithinThePickBox) {
  ads_name entity;
  ads_point point;
  const auto pick = [&] { return acedEntSel(L"\nSelect: ", entity, point); };
  AcDbObjectId id;
  // The point is 2 units above the bottom line and exactly on the short one, so both are in reach
  // and drawing order decides.
  ASSERT_EQ(Answer("200,102", pick), RTNORM);
  acdbGetObjectId(id, entity);
  EXPECT_EQ(id, across) << "drawn last, it lies on top";
  // The point comes back as typed, not moved onto the entity: y stays 102.
  EXPECT_DOUBLE_EQ(point[1], 102);
  ASSERT_EQ(Answer("150,202", pick), RTNORM);
  acdbGetObjectId(id, entity);
  EXPECT_EQ(id, upper);
  EXPECT_EQ(Answer("150,110", pick), RTERROR) << "10 pixels off, beyond PICKBOX";
  EXPECT_EQ(Answer(";", pick), RTERROR) << "an empty line";
  EXPECT_EQ(Answer("*Cancel*", pick), RTCAN);
  EXPECT_EQ(Answer("10,10", [&] { return acedEntSel(nullptr, entity, point); }), RTERROR);
  acedSetInputSource(nullptr);
  EXPECT_EQ(acedEntSel(nullptr, entity, point), RTCAN) << "end of input";
  // The keyword is set up for the next request, where its capital letter alone is enough, in
  // either case.
  acedInitGet(0, L"Undo");
  EXPECT_EQ(Answer("u", pick), RTKWORD);
}

TEST_F(Selection, InteractiveSetsTakePointsWindowsCrossingsAllAndLastInBlockOrder) {
  ads_name ss;
  const auto select = [&] { return acedSSGet(nullptr, nullptr, nullptr, nullptr, ss); };
  // The point picks the upper line, L adds the entity appended last, and the empty line ends the
  // selection.
  ASSERT_EQ(Answer("150,200;L;;", select), RTNORM);
  EXPECT_EQ(Take(ss), (std::vector<AcDbObjectId>{upper, across}));
  // The window spans y 90 to 160. The bottom line at y 100 fits inside, while the short one starts
  // at y 50, so only the crossing below takes it.
  ASSERT_EQ(Answer("W;90,90;310,160;;", select), RTNORM);
  EXPECT_EQ(Take(ss), (std::vector<AcDbObjectId>{bottom})) << "the short line reaches below";
  ASSERT_EQ(Answer("C;90,90;310,160;;", select), RTNORM);
  EXPECT_EQ(Take(ss), (std::vector<AcDbObjectId>{bottom, across}));
  ASSERT_EQ(Answer("ALL;;", select), RTNORM);
  EXPECT_EQ(Take(ss), (std::vector<AcDbObjectId>{bottom, upper, across}));
  EXPECT_EQ(Answer("10,10;;", select), RTERROR) << "nothing found";
  // Without the closing empty line the input runs out in mid-selection, which cancels it even
  // though ALL had matched.
  EXPECT_EQ(Answer("ALL", select), RTCAN);
}

TEST_F(Selection, AProgrammaticCrossingTakesTwoUcsCorners) {
  ads_name ss;
  const ads_point a = {190, 120, 0};
  const ads_point b = {320, 250, 0};
  // The box covers x 190 to 320 and y 120 to 250: the upper line passes through at y 200, the
  // short one reaches in up to y 150, and the bottom one at y 100 stays outside.
  ASSERT_EQ(acedSSGet(L"_C", a, b, nullptr, ss), RTNORM);
  EXPECT_EQ(Take(ss), (std::vector<AcDbObjectId>{upper, across}));
  EXPECT_EQ(acedSSGet(L"X", a, b, nullptr, ss), RTERROR);
  const ads_point far = {900, 900, 0};
  // A crossing that finds nothing is an error, not an empty set.
  EXPECT_EQ(acedSSGet(L"_C", far, far, nullptr, ss), RTERROR);
}

TEST_F(Selection, AFenceTakesWhatItsSegmentsCrossInPlan) {
  // A fence's points as the host's resbuf list.
  const auto fence = [](std::vector<AcGePoint3d> points) {
    // The entries link to each other inside the vector's own storage, so the list must not be
    // copied or resized while in use. Returning it keeps the storage and the links.
    std::vector<resbuf> list(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      list[i].restype = RT3DPOINT;
      list[i].resval.rpoint[0] = points[i].x;
      list[i].resval.rpoint[1] = points[i].y;
      list[i].resval.rpoint[2] = points[i].z;
      list[i].rbnext = i + 1 < points.size() ? &list[i + 1] : nullptr;
    }
    return list;
  };
  ads_name ss;
  // Up through the bottom and upper lines left of the short one, at a height: plan counts.
  std::vector<resbuf> up = fence({{150, 0, 500}, {150, 250, 500}});
  ASSERT_EQ(acedSSGet(L"_F", up.data(), nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(Take(ss), (std::vector<AcDbObjectId>{bottom, upper}));
  // Two legs: the first ends on the short line, the second crosses nothing.
  std::vector<resbuf> bent = fence({{250, 120, 0}, {200, 120, 0}, {200, 160, 0}});
  // The corner at 200,120 lies on the short line, which is returned once although both legs touch
  // it. The second leg stops at y 160, below the upper line at 200.
  ASSERT_EQ(acedSSGet(L"F", bent.data(), nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(Take(ss), (std::vector<AcDbObjectId>{across}));
  std::vector<resbuf> miss = fence({{400, 0, 0}, {400, 300, 0}});
  EXPECT_EQ(acedSSGet(L"_F", miss.data(), nullptr, nullptr, ss), RTERROR);
  // A single point makes no segment, so nothing can be crossed.
  std::vector<resbuf> one = fence({{150, 0, 0}});
  EXPECT_EQ(acedSSGet(L"_F", one.data(), nullptr, nullptr, ss), RTERROR);
}

TEST_F(Selection, AFenceTakesATextOnlyWhereItCrossesTheTextsPoint) {
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  db.getBlockTable(blocks, AcDb::kForRead);
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  auto* text = new AcDbText(AcGePoint3d(400, 400, 0), L"Far");
  AcDbObjectId textId;
  model->appendAcDbEntity(textId, text);
  text->close();
  model->close();
  const auto fence = [](const AcGePoint3d& from, const AcGePoint3d& to) {
    std::vector<resbuf> list(2);
    for (size_t i = 0; i < 2; ++i) {
      const AcGePoint3d& p = i == 0 ? from : to;
      list[i].restype = RT3DPOINT;
      list[i].resval.rpoint[0] = p.x;
      list[i].resval.rpoint[1] = p.y;
      list[i].resval.rpoint[2] = p.z;
    }
    list[0].rbnext = &list[1];
    return list;
  };
  ads_name ss;
  std::vector<resbuf> away = fence({150, 0, 0}, {150, 250, 0});
  ASSERT_EQ(acedSSGet(L"_F", away.data(), nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(Take(ss), (std::vector<AcDbObjectId>{bottom, upper})) << "the text lies far off the fence";
  // The diagonal runs exactly through the text's point at 400,400 and clear of the lines, which
  // end at x 300.
  std::vector<resbuf> through = fence({350, 350, 0}, {450, 450, 0});
  ASSERT_EQ(acedSSGet(L"_F", through.data(), nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(Take(ss), (std::vector<AcDbObjectId>{textId}));
}

TEST_F(Selection, AllTakesModelAndPaperSpaceButFrozenLayersInHandleOrder) {
  // Appends a line to the record of that name, on the layer, and answers its id.
  const auto addTo = [this](const wchar_t* record, const wchar_t* layer) {
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* owner = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    blocks->getAt(record, owner, AcDb::kForWrite);
    blocks->close();
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    line->setLayer(layer);
    AcDbObjectId id;
    owner->appendAcDbEntity(id, line);
    line->close();
    owner->close();
    return id;
  };
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* frozen = new AcDbLayerTableRecord;
  frozen->setName(L"FROZEN");
  frozen->setIsFrozen(true);
  layers->add(frozen);
  frozen->close();
  auto* off = new AcDbLayerTableRecord;
  off->setName(L"OFF");
  off->setIsOff(true);
  layers->add(off);
  off->close();
  layers->close();
  AcDbBlockTable* blocks = nullptr;
  // This block is neither model nor paper space, so the line put in it must not be selected.
  ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord;
  block->setName(L"BLOCK");
  blocks->add(block);
  block->close();
  blocks->close();

  const AcDbObjectId paper = addTo(ACDB_PAPER_SPACE, L"0");
  addTo(ACDB_MODEL_SPACE, L"FROZEN");
  addTo(L"BLOCK", L"0");
  const AcDbObjectId later = addTo(ACDB_MODEL_SPACE, L"0");
  const AcDbObjectId onOff = addTo(ACDB_MODEL_SPACE, L"OFF");
  ads_name ss;
  ASSERT_EQ(acedSSGet(L"_A", nullptr, nullptr, nullptr, ss), RTNORM);
  // The paper space line was added before the last two model space lines and sorts between them,
  // so the order follows creation and not the space. The line on the layer that is off is kept;
  // the frozen one is missing.
  EXPECT_EQ(Take(ss), (std::vector<AcDbObjectId>{bottom, upper, across, paper, later, onOff}));
  ASSERT_EQ(acedSSGet(L"A", nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(Take(ss).size(), 6u);
}

}  // namespace

namespace {

TEST_F(Selection, AddedEntitiesBecomeThePickFirstSetOfTheirDatabase) {
  ads_name bottomName;
  ads_name upperName;
  acdbGetAdsName(bottomName, bottom);
  acdbGetAdsName(upperName, upper);
  ads_name set;
  // With no set given, a new one is made. Later calls pass that set and get the same name back,
  // and adding the bottom line again changes nothing.
  ASSERT_EQ(acedSSAdd(bottomName, nullptr, set), RTNORM);
  ads_name same;
  ASSERT_EQ(acedSSAdd(upperName, set, same), RTNORM);
  ASSERT_EQ(acedSSAdd(bottomName, set, same), RTNORM);
  EXPECT_EQ(same[0], set[0]);
  ASSERT_EQ(acedSSSetFirst(set, nullptr), RTNORM);
  EXPECT_EQ(Take(set), (std::vector<AcDbObjectId>{bottom, upper})) << "each once, in the order added";

  ads_name first;
  ASSERT_EQ(acedSSGet(L"_I", nullptr, nullptr, nullptr, first), RTNORM) << "the set itself was freed";
  EXPECT_EQ(Take(first), (std::vector<AcDbObjectId>{bottom, upper}));

  // An erased entity leaves it; another database has none; no set clears it.
  AcDbObject* line = nullptr;
  // The erased line drops out of the pick-first set without the set being assigned again.
  ASSERT_EQ(acdbOpenObject(line, bottom, AcDb::kForWrite), Acad::eOk);
  line->erase();
  line->close();
  ASSERT_EQ(acedSSGet(L"I", nullptr, nullptr, nullptr, first), RTNORM);
  EXPECT_EQ(Take(first), std::vector<AcDbObjectId>{upper});
  {
    AcDbDatabase other;
    acdbHostApplicationServices()->setWorkingDatabase(&other);
    EXPECT_EQ(acedSSGet(L"_I", nullptr, nullptr, nullptr, first), RTERROR);
    // The fixture's database is made current again before the other one is destroyed at the end of
    // this block.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  EXPECT_EQ(acedSSSetFirst(nullptr, nullptr), RTNORM);
  EXPECT_EQ(acedSSGet(L"_I", nullptr, nullptr, nullptr, first), RTERROR);

  ads_name unknown = {-7, 0};
  EXPECT_EQ(acedSSAdd(upperName, unknown, same), RTERROR);
}

}  // namespace
