// The exported functions over a product entity's extended data and a block reference's
// activator: the entity's own product, undo, an entity open elsewhere and the choice of
// database.
#include <gtest/gtest.h>

#include <string>

#include "ExchangeTestSupport.h"
#include "api/EntityDataExports.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLine.h"
#include "host/MvAcBlockActivator.h"
#include "host/MvAcProductInterface.h"
#include "products/rectangular/VRectStraight.h"
#include "support/BlockRecords.h"

namespace {

// The exports take handles as wide text. Handle text is plain ASCII, so widening it char by char
// needs no code page.
std::wstring WideHandle(const AcDbObjectId& id) {
  const std::string handle = MvAcProductInterface::HandleToString(id.handle());
  return std::wstring(handle.begin(), handle.end());
}

// Each test gets a drawing of its own that is the working database while the test runs, so a null
// database argument and &db lead to the same entities.
class EntityDataExports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    exchangetest::RegisterProductClasses();
    // The activator's class must be registered before the hierarchy is built, because
    // acrxBuildClassHierarchy links in the classes it finds registered by then.
    MvAcBlockActivator::rxInit();
    acrxBuildClassHierarchy();
  }
  EntityDataExports() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  // The destructor's body runs before db is destroyed, so the host services are not left pointing
  // to a database that is gone.
  ~EntityDataExports() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId AddStraight(MvAcEntity* entity = nullptr) {
    return aerodux::test::AppendProduct(db, new VRectStraight(300, 500, 1200), entity);
  }
  // The value the export reads, or "<0>" when it fails; the text must be the empty one then.
  std::wstring Get(const std::wstring& handle, const wchar_t* group = L"AERODUX", const wchar_t* key = L"SEL_MODEL",
                   AcDbDatabase* database = nullptr) {
    // Starts as null, so the text comparison after a failure relies on the failing call having set
    // the pointer to an empty text.
    const wchar_t* value = nullptr;
    if (AeroduxGetExtendedData(database, handle.c_str(), group, key, &value) == 1) return value;
    EXPECT_EQ(std::wstring(value), L"");
    return L"<0>";
  }

  AcDbDatabase db;
};

// Follows one entry through its life on one entity: absent, set, replaced, deleted and deleted
// again. Calls with null and with &db alternate and must meet the same entry.
TEST_F(EntityDataExports, SetGetAndDeleteWorkOnTheEntitysOwnProduct) {
  const std::wstring handle = WideHandle(AddStraight());
  EXPECT_EQ(Get(handle), L"<0>") << "a value never set is none";
  EXPECT_EQ(AeroduxSetExtendedData(nullptr, handle.c_str(), L"AERODUX", L"SEL_MODEL", L"KX-\u00e9"), 1);
  EXPECT_EQ(Get(handle), L"KX-\u00e9");
  EXPECT_EQ(Get(handle, L"AERODUX", L"SEL_MODEL", &db), L"KX-\u00e9") << "the given database, the same";
  EXPECT_EQ(Get(handle, L"OTHER"), L"<0>") << "another group";
  EXPECT_EQ(AeroduxSetExtendedData(&db, handle.c_str(), L"AERODUX", L"SEL_MODEL", L"KY"), 1);
  EXPECT_EQ(Get(handle), L"KY") << "replaced";
  EXPECT_EQ(AeroduxDeleteExtendedData(nullptr, handle.c_str(), L"AERODUX", L"SEL_MODEL"), 1);
  EXPECT_EQ(Get(handle), L"<0>");
  EXPECT_EQ(AeroduxDeleteExtendedData(nullptr, handle.c_str(), L"AERODUX", L"SEL_MODEL"), 0) << "deleted already";
  // An entry that holds an empty text must stay distinct from no entry: Get gives "" here, where a
  // missing one gives "<0>".
  EXPECT_EQ(AeroduxSetExtendedData(nullptr, handle.c_str(), L"AERODUX", L"EMPTY", L""), 1);
  EXPECT_EQ(Get(handle, L"AERODUX", L"EMPTY"), L"") << "a value set empty is one";

  // The limit is met on reading, not on writing: setting 501 characters succeeds and the read
  // fails. substr(1) drops one character, and the remaining 500 come back whole.
  const std::wstring longValue(501, L'v');
  EXPECT_EQ(AeroduxSetExtendedData(nullptr, handle.c_str(), L"AERODUX", L"LONG", longValue.c_str()), 1);
  EXPECT_EQ(Get(handle, L"AERODUX", L"LONG"), L"<0>") << "more than 500 bytes";
  EXPECT_EQ(AeroduxSetExtendedData(nullptr, handle.c_str(), L"AERODUX", L"LONG", longValue.substr(1).c_str()), 1);
  EXPECT_EQ(Get(handle, L"AERODUX", L"LONG"), longValue.substr(1));
}

TEST_F(EntityDataExports, WhatNamesNoProductEntityFails) {
  const AcDbObjectId line = aerodux::test::Append(db, new AcDbLine({0, 0, 0}, {1, 0, 0}));
  // Four different misses: a handle that no object has, a text that is no handle, an empty text,
  // and the handle of a line, which exists but is no product entity.
  for (const std::wstring& handle : {std::wstring(L"FFFFF"), std::wstring(L"not hex"), std::wstring(), WideHandle(line)}) {
    EXPECT_EQ(Get(handle), L"<0>") << handle;
    EXPECT_EQ(AeroduxSetExtendedData(nullptr, handle.c_str(), L"AERODUX", L"K", L"V"), 0) << handle;
    EXPECT_EQ(AeroduxDeleteExtendedData(nullptr, handle.c_str(), L"AERODUX", L"K"), 0) << handle;
  }
}

// A text the code page cannot hold is refused rather than stored as question marks, in
// the value, the group or the key; nothing is stored.
TEST_F(EntityDataExports, ATextTheCodePageCannotHoldIsRefused) {
  const std::wstring handle = WideHandle(AddStraight());
  // The first two cases have the unfit character in the value, the second of them after a good
  // "A", so a partial conversion would show. The third has it in the group and the fourth in the
  // key.
  const struct {
    const wchar_t* group;
    const wchar_t* key;
    const wchar_t* value;
  } cases[] = {{L"AERODUX", L"K", L"\u4e2d\u6587"}, {L"AERODUX", L"K", L"A\u0100"}, {L"\u4e2d", L"K", L"V"},
               {L"AERODUX", L"\U0001F600", L"V"}};
  for (const auto& c : cases) {
    EXPECT_EQ(AeroduxSetExtendedData(nullptr, handle.c_str(), c.group, c.key, c.value), 0) << c.value;
    // Reads group AERODUX with key K whatever the case used, so a refused group or key must not
    // have put its value there either.
    EXPECT_EQ(Get(handle, L"AERODUX", L"K"), L"<0>") << c.value;
  }
  // The euro sign is U+20AC and has no place in ISO 8859-1, so this also rules out a conversion
  // that merely passes characters up to U+00FF.
  EXPECT_EQ(AeroduxSetExtendedData(nullptr, handle.c_str(), L"AERODUX", L"K", L"\u20ac \u00e9"), 1);
  EXPECT_EQ(Get(handle, L"AERODUX", L"K"), L"\u20ac \u00e9") << "the euro sign and e-acute are in it";
}

// OLD is set outside both groups. Each group holds a single change, so the first undo takes back
// the delete and gives NEW, and the second takes back the replacement and gives OLD.
TEST_F(EntityDataExports, UndoBringsTheOldValueBack) {
  const std::wstring handle = WideHandle(AddStraight());
  ASSERT_EQ(AeroduxSetExtendedData(nullptr, handle.c_str(), L"AERODUX", L"SEL_MODEL", L"OLD"), 1);
  db.undoLog().beginGroup(L"EXTDATA");
  ASSERT_EQ(AeroduxSetExtendedData(nullptr, handle.c_str(), L"AERODUX", L"SEL_MODEL", L"NEW"), 1);
  db.undoLog().endGroup();
  db.undoLog().beginGroup(L"EXTDATA");
  ASSERT_EQ(AeroduxDeleteExtendedData(nullptr, handle.c_str(), L"AERODUX", L"SEL_MODEL"), 1);
  db.undoLog().endGroup();
  ASSERT_TRUE(db.undoLog().undoLastGroup());
  EXPECT_EQ(Get(handle), L"NEW");
  ASSERT_TRUE(db.undoLog().undoLastGroup());
  EXPECT_EQ(Get(handle), L"OLD");
}

TEST_F(EntityDataExports, AnEntityOpenForWriteElsewhereIsNotChanged) {
  const AcDbObjectId id = AddStraight();
  const std::wstring handle = WideHandle(id);
  ASSERT_EQ(AeroduxSetExtendedData(nullptr, handle.c_str(), L"AERODUX", L"SEL_MODEL", L"OLD"), 1);
  // The entity stays open for write across both calls, so that they cannot get it for writing
  // themselves and have to answer 0.
  MvAcEntity* held = OpenMvAcEntity(id, AcDb::kForWrite);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(AeroduxSetExtendedData(nullptr, handle.c_str(), L"AERODUX", L"SEL_MODEL", L"NEW"), 0);
  EXPECT_EQ(AeroduxDeleteExtendedData(nullptr, handle.c_str(), L"AERODUX", L"SEL_MODEL"), 0);
  std::string value;
  // Asks the held entity's product directly, since the entity is still open here.
  held->GetProduct()->GetExtendedDataValue("AERODUX", "SEL_MODEL", value);
  EXPECT_EQ(value, "OLD");
  // Closed before Get, so that the export can open the entity again.
  held->close();
  EXPECT_EQ(Get(handle), L"OLD");
}

TEST_F(EntityDataExports, TheActivatorOfABlockReferenceIsFoundByItsHandle) {
  const AcDbObjectId symbol = aerodux::test::AddBlockRecord(db, L"SYMBOL");
  const AcDbObjectId activator = AddStraight(new MvAcBlockActivator);
  // Adds a reference to the symbol's block and gives its handle. The activator is tied to it as a
  // persistent reactor, and that link is the sole difference between the reference that has an
  // answer and the one that has none.
  const auto reference = [&](bool activated) {
    const AcDbObjectId id = aerodux::test::Append(db, new AcDbBlockReference({0, 0, 0}, symbol));
    if (activated) {
      AcDbObject* opened = nullptr;
      EXPECT_EQ(acdbOpenObject(opened, id, AcDb::kForWrite), Acad::eOk);
      opened->addPersistentReactor(activator);
      opened->close();
    }
    return WideHandle(id);
  };
  const std::wstring withActivator = reference(true);
  const std::wstring without = reference(false);
  const std::wstring line = WideHandle(aerodux::test::Append(db, new AcDbLine({0, 0, 0}, {1, 0, 0})));

  const wchar_t* text = nullptr;
  ASSERT_TRUE(AeroduxGetActivatorHandle(nullptr, withActivator.c_str(), &text));
  EXPECT_EQ(std::wstring(text), WideHandle(activator));
  // Each failing call below sets text to an empty result. The first pointer is kept to show that
  // this empty text lies elsewhere and does not overwrite the earlier result.
  const wchar_t* first = text;
  // The activator's own handle is among the failures: the function wants the block reference, not
  // the activator.
  for (const std::wstring& handle : {without, line, std::wstring(L"FFFFF"), WideHandle(activator)}) {
    EXPECT_FALSE(AeroduxGetActivatorHandle(&db, handle.c_str(), &text)) << handle;
    EXPECT_EQ(std::wstring(text), L"") << handle;
  }
  EXPECT_EQ(std::wstring(first), WideHandle(activator)) << "a failure leaves the last result text as it was";
}

}  // namespace
