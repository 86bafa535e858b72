// The exported part-field functions: wide texts in and out, the result limit, the static
// result texts and the choice of database.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "ExchangeTestSupport.h"
#include "api/PartFieldExports.h"
#include "arx/AcDbHostApplicationServices.h"
#include "host/MvAcProductInterface.h"
#include "object/MvObjectClass.h"
#include "products/rectangular/VRectStraight.h"

namespace {

// Each test's drawing is the working database, so the functions without a database argument and
// those given null both search it.
class PartFieldExports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { exchangetest::RegisterProductClasses(); }
  PartFieldExports() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~PartFieldExports() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // The wide handle text of a new rectangular straight with that product name.
  std::wstring AddStraight(const std::string& model) {
    auto* rect = new VRectStraight(300, 500, 1200);
    rect->model = model;
    // 42.5 has an exact binary form, so the tests can compare the flow with EXPECT_EQ.
    rect->flow = 42.5;
    const AcDbObjectId id =
        exchangetest::AddPlaced(db, rect, MvSituation(AcGePoint3d(10, 20, 30), AcGeVector3d::kXAxis,
                                                      AcGeVector3d::kYAxis), "KX1");
    const std::string handle = MvAcProductInterface::HandleToString(id.handle());
    return std::wstring(handle.begin(), handle.end());
  }

  AcDbDatabase db;
};

// Each character is one byte in the product's text, so 500 just fit and 501 are one too many. The
// longer text is not cut: the call fails and hands out an empty text.
TEST_F(PartFieldExports, DeliverTextsOfUpTo500Bytes) {
  const std::wstring fits = AddStraight(std::string(500, 'a'));
  const std::wstring tooLong = AddStraight(std::string(501, 'b'));
  const wchar_t* text = nullptr;
  ASSERT_TRUE(AeroduxGetPartFieldString(fits.c_str(), L"/Part/ProductName", &text));
  EXPECT_EQ(std::wstring(text), std::wstring(500, L'a'));
  EXPECT_FALSE(AeroduxGetPartFieldString(tooLong.c_str(), L"/Part/ProductName", &text));
  EXPECT_EQ(std::wstring(text), L"");
}

TEST_F(PartFieldExports, TheNextCallOverwritesTheResultText) {
  // The product holds the single byte E9, and the export must give it as the wide character
  // U+00E9.
  const std::wstring first = AddStraight("One \xE9");
  const std::wstring second = AddStraight("Two");
  const wchar_t* one = nullptr;
  const wchar_t* two = nullptr;
  ASSERT_TRUE(AeroduxGetPartFieldString(first.c_str(), L"/Part/ProductName", &one));
  EXPECT_EQ(std::wstring(one), L"One \u00e9");
  ASSERT_TRUE(AeroduxGetPartFieldString(second.c_str(), L"/Part/ProductName", &two));
  // The pointer from the first call now reads as the second call's text, because both results
  // share one buffer. A caller that needs a text beyond the next call has to copy it.
  EXPECT_EQ(std::wstring(one), L"Two");
  // A path that names nothing fails, with the empty text.
  EXPECT_FALSE(AeroduxGetPartFieldStringDb(nullptr, first.c_str(), L"/Part/NoSuchField", &one));
  // The failing call also sets the caller's pointer, so no earlier result is left to be taken for
  // an answer.
  EXPECT_EQ(std::wstring(one), L"");
  EXPECT_FALSE(AeroduxGetPartFieldString(L"FFFFF", L"/Part/ProductName", &one));
  EXPECT_EQ(std::wstring(one), L"");
}

TEST_F(PartFieldExports, ANullDatabaseMeansTheWorkingOne) {
  const std::wstring handle = AddStraight("Duct");
  double flow = 0, flowDb = 0;
  ASSERT_TRUE(AeroduxGetPartFieldDouble(handle.c_str(), L"/Part/Flow", &flow));
  // Goes through null and a lower-case path, and must still find the same field as the call above.
  ASSERT_TRUE(AeroduxGetPartFieldDoubleDb(nullptr, handle.c_str(), L"/part/flow", &flowDb));
  EXPECT_EQ(flow, 42.5);
  EXPECT_EQ(flowDb, 42.5);
  double x = 0, y = 0, z = 0;
  ASSERT_TRUE(AeroduxGetPartFieldVectorDb(&db, handle.c_str(), L"/Part/Position", &x, &y, &z));
  // The position given to AddPlaced comes back unchanged, here with the database named outright.
  EXPECT_EQ(AcGePoint3d(x, y, z), AcGePoint3d(10, 20, 30));
  const wchar_t* text = nullptr;
  ASSERT_TRUE(AeroduxGetPartFieldStringDb(nullptr, handle.c_str(), L"/Part/ClassName", &text));
  EXPECT_EQ(std::wstring(text), L"VRectStraight");
}

// Failure is shown in two ways: the number keeps its starting -7 after both calls, while the
// vector's three coordinates go from 5 to 0. A caller can therefore preset a default for a number
// but not for a vector.
TEST_F(PartFieldExports, FailuresLeaveNumbersAndZeroVectors) {
  const std::wstring handle = AddStraight("Duct");
  double value = -7;
  EXPECT_FALSE(AeroduxGetPartFieldDouble(handle.c_str(), L"/Part/NoSuchField", &value));
  EXPECT_FALSE(AeroduxGetPartFieldDouble(L"not a handle", L"/Part/Flow", &value));
  EXPECT_EQ(value, -7);
  double x = 5, y = 5, z = 5;
  EXPECT_FALSE(AeroduxGetPartFieldVector(handle.c_str(), L"/Part/NoSuchField", &x, &y, &z));
  EXPECT_EQ(AcGePoint3d(x, y, z), AcGePoint3d(0, 0, 0));
}

// The module is loaded in a child process, so its global objects never meet this test
// program's own copies of them.
TEST(PartFieldExportNames, TheModuleExportsThemByTheirPlainNames) {
  // The child exits with 1 if the module cannot be loaded; RTLD_NOW makes an unresolved function
  // count as such a failure. The number found goes to stderr because EXPECT_EXIT matches its
  // pattern against that stream. The list holds 15 names, so one missing prints [14] and fails; a
  // name added to the list needs the pattern changed with it.
  EXPECT_EXIT(
      {
        void* module = dlopen(aerodux::test::BinPath("libMvAcAeroduxEnabler.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) _exit(1);
        int found = 0;
        for (const char* name :
             {"AeroduxGetPartFieldDouble", "AeroduxGetPartFieldDoubleDb", "AeroduxGetPartFieldString",
              "AeroduxGetPartFieldStringDb", "AeroduxGetPartFieldVector", "AeroduxGetPartFieldVectorDb",
              "AeroduxGetPartBody", "AeroduxGetExtendedData", "AeroduxSetExtendedData", "AeroduxDeleteExtendedData",
              "AeroduxGetActivatorHandle", "AeroduxInsertProductsFromPXProject", "AeroduxModelCheck",
              "AeroduxModelExport", "AeroduxProjectSettingsExport"}) {
          // dlsym looks for the exact text, so a function exported under a C++ mangled name is not
          // found.
          if (dlsym(module, name) != nullptr) ++found;
        }
        std::fprintf(stderr, "[%d]\n", found);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "\\[15\\]");
}

}  // namespace
