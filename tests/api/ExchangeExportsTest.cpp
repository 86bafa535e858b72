// The exported exchange functions: their file results, the refusal of a path that does
// not convert whole, and the insertion of a project's products under the document lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ExchangeTestSupport.h"
#include "api/ExchangeExports.h"
#include "api/PartFieldExports.h"
#include "arx/AcApDocManager.h"
#include "arx/AcDbHostApplicationServices.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

// The functions that write a file, each over the test's drawing.
const struct FileExport {
  const char* name;
  std::function<bool(const wchar_t*)> write;
} kFileExports[] = {
    {"model check", [](const wchar_t* path) { return AeroduxModelCheck(nullptr, path, L"9", 0); }},
    {"model export", [](const wchar_t* path) { return AeroduxModelExport(nullptr, path); }},
    {"settings export", [](const wchar_t* path) { return AeroduxProjectSettingsExport(path); }},
};

// A project of flow points, one per air flow.
std::wstring Project(std::initializer_list<double> flows) {
  std::wstring json = L"[";
  for (double flow : flows) {
    if (json.size() > 1) json += L",";
    json += LR"({"ProductConfigDto":{"Extras":{"VentilationData":{}},"AeroduxClassName":"VCircFlowPoint",)"
            LR"("AeroduxDimensions":[{"Name":"diameter","Value":"125"}],"WorkingSetupId":0,"ProductName":"KFP",)"
            LR"("ArticleName":"KFP-125","SystemTypeId":1,"CatalogCategoryId":28},)"
            LR"("Position":{"X":100,"Y":200,"Z":2500},"Direction":{"X":1,"Y":0,"Z":0},"Normal":{"X":0,"Y":0,"Z":1},)"
            LR"("AirFlow":)" +
            std::to_wstring(static_cast<int>(flow)) + LR"(,"TotalPressureDrop":31})";
  }
  return json + L"]";
}

class ExchangeExports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { exchangetest::RegisterProductClasses(); }
  ExchangeExports() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~ExchangeExports() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // The handles of model space's entities, in order.
  std::vector<std::string> Handles() {
    std::vector<std::string> handles;
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    db.getSymbolTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blocks->close();
    for (const AcDbObjectId& id : model->entityIds()) handles.push_back(MvAcProductInterface::HandleToString(id.handle()));
    model->close();
    return handles;
  }

  AcDbDatabase db;
  TempDir dir;
};

TEST_F(ExchangeExports, EachWritesItsFileAndTellsWhenItCouldNot) {
  for (const FileExport& e : kFileExports) {
    SCOPED_TRACE(e.name);
    const std::filesystem::path written = dir / (std::string(e.name) + ".xml");
    EXPECT_TRUE(e.write(written.wstring().c_str()));
    EXPECT_TRUE(exchangetest::XmlLintAccepts(written));
    const std::filesystem::path old = exchangetest::UnreplaceableFile(dir.path());
    testing::internal::CaptureStdout();
    EXPECT_FALSE(e.write(old.wstring().c_str()));
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("\nCannot write " + old.string() + ": File name too long\n"), std::string::npos) << said;
    EXPECT_EQ(ReadFileBytes(old), "old");
    std::filesystem::remove(old);
    EXPECT_FALSE(e.write(nullptr));
  }
}

// The name is the file's, as the host's own commands take theirs: a character of no code
// page is written as it is, a name in another case names another file, and a name that is
// no text (a lone surrogate) or none at all is refused with its reason.
TEST_F(ExchangeExports, APathNamesExactlyTheFileWritten) {
  for (const FileExport& e : kFileExports) {
    SCOPED_TRACE(e.name);
    TempDir folder;
    WriteFileBytes(folder / "lower.xml", "old");
    EXPECT_TRUE(e.write(((folder / "").wstring() + L"report\u4e00.xml").c_str()));
    EXPECT_TRUE(e.write(((folder / "").wstring() + L"LOWER.xml").c_str()));
    EXPECT_EQ(ReadFileBytes(folder / "lower.xml"), "old");
    EXPECT_TRUE(std::filesystem::exists(folder / "report\xe4\xb8\x80.xml"));
    EXPECT_TRUE(std::filesystem::exists(folder / "LOWER.xml"));
    const std::wstring surrogate = (folder / "").wstring() + L"r" + wchar_t(0xD800) + L".xml";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(e.write(surrogate.c_str()));
    EXPECT_FALSE(e.write(L""));
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find(": the file name is not Unicode text\n"), std::string::npos) << said;
    EXPECT_NE(said.find("\nCannot write : no file name\n"), std::string::npos) << said;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
  }
}

TEST_F(ExchangeExports, TheModelCheckOfNoCategoryWritesAReportWithoutIssues) {
  const std::filesystem::path report = dir / "r.xml";
  ASSERT_TRUE(AeroduxModelCheck(nullptr, report.wstring().c_str(), L"9", 0));
  const std::string text = ReadFileBytes(report);
  EXPECT_NE(text.find("<Report>"), std::string::npos) << text;
  EXPECT_EQ(text.find("<Issue>"), std::string::npos) << text;
}

TEST_F(ExchangeExports, AProjectBecomesNewEntitiesWithTheirFlows) {
  ASSERT_EQ(AeroduxInsertProductsFromPXProject(nullptr, Project({40, 55}).c_str()), 2);
  const std::vector<std::string> handles = Handles();
  ASSERT_EQ(handles.size(), 2u);
  double flows[2] = {};
  for (int i = 0; i < 2; ++i) {
    const std::wstring handle(handles[i].begin(), handles[i].end());
    EXPECT_TRUE(AeroduxGetPartFieldDouble(handle.c_str(), L"/Part/Flow", &flows[i]));
  }
  EXPECT_EQ(flows[0] + flows[1], 95.0);
  EXPECT_EQ(acDocManager->curDocument()->lockMode(), AcAp::kNotLocked) << "the lock is given back";
}

TEST_F(ExchangeExports, NothingIsWrittenWithoutProductsOrWithoutTheLock) {
  const AcDbHandle seed = db.handseed();
  for (const wchar_t* text : {L"not JSON", L"{}", L"[]", L"", static_cast<const wchar_t*>(nullptr)}) {
    EXPECT_EQ(AeroduxInsertProductsFromPXProject(&db, text), 0);
  }
  AcApDocument* document = acDocManager->curDocument();
  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kXWrite), Acad::eOk);
  EXPECT_EQ(AeroduxInsertProductsFromPXProject(&db, Project({40}).c_str()), 0);
  EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
  EXPECT_EQ(document->lockMode(), AcAp::kNotLocked);
  EXPECT_TRUE(Handles().empty());
  EXPECT_EQ(db.handseed(), seed);
}

// Products whose entities cannot be added are not counted as inserted: the call answers
// 0 and the drawing keeps nothing of the write.
TEST_F(ExchangeExports, ProductsWithoutTheirEntitiesAreNotInserted) {
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead), Acad::eOk);
  blocks->close();
  // Model space held open for read: no entity can be appended to it.
  EXPECT_EQ(AeroduxInsertProductsFromPXProject(&db, Project({40, 55}).c_str()), 0);
  model->close();
  EXPECT_TRUE(Handles().empty());
  EXPECT_EQ(AeroduxInsertProductsFromPXProject(&db, Project({40, 55}).c_str()), 2);
}

}  // namespace
