// The catalogue sample sheet: one sample of each class and model of the library file, in
// rows by class and columns by model, and nothing for a library that cannot be read.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "TableImportTestSupport.h"
#include "api/table_import/LayOutCatalogueSamples.h"
#include "product/MvComponentFileManager.h"
#include "products/circular/VCircStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "support/TestSupport.h"

namespace {

// class, model -> (x, y, length)
using Sheet = std::map<std::pair<std::string, std::string>, std::tuple<double, double, double>>;

// The library goes in through a file and the result is read back from the drawing, so the tests
// cover what was really stored there.
class LayOutCatalogueSamples : public importtest::ImportTest {
 protected:
  MvProduct* Named(MvProduct* product, const char* model) {
    product->model = model;
    return product;
  }
  // Writes the table as the library file of the project settings.
  void UseLibrary(MvProductTable& library) {
    const std::string path = (folder / "library.qcf").string();
    MvComponentFileManager writer(&library);
    // A failed write returns before the setting below is changed, so the path does not name a file
    // that was not written.
    ASSERT_TRUE(writer.WriteAllProducts(path, MvComponentFileManager::kSpecialMaker));
    MvAcMain::ProjSettings().componentLibraryPath = path;
  }
  Sheet Drawn() {
    MvProductTable drawing;
    MvAcFillTableFromDatabase(&drawing, &db);
    Sheet sheet;
    for (MvProductTableIterator it(&drawing); !it.Done(); it.Next()) {
      MvProduct* product = it.GetCurrentProduct();
      // The length serves as the product's mark: it tells which of several products of one model
      // was drawn. A second sample of the same class and model would overwrite the first here,
      // which the count in the printed message guards against.
      sheet[{product->GetClassName(), product->model}] = {product->situation.origin.x, product->situation.origin.y,
                                                           product->GetLength()};
    }
    return sheet;
  }

  aerodux::test::TempDir folder;
};

TEST_F(LayOutCatalogueSamples, OneRowPerClassAndTheFirstProductOfAModelIsItsSample) {
  MvProductTable library;
  // Added out of order on purpose of the check: the rectangular class comes first and C2 before
  // C1, yet rows and columns come out sorted.
  library.AddProduct(Named(new VRectStraight(300, 500, 1200), "R1"));
  library.AddProduct(Named(new VCircStraight(200, 1000), "C2"));
  library.AddProduct(Named(new VCircStraight(200, 1100), "C1"));
  library.AddProduct(Named(new VCircStraight(200, 1200), "C2"));
  library.AddProduct(Named(new VCircStraight(200, 1300), "C3"));
  UseLibrary(library);

  // Capture has to start before the call. The call is written with :: because the fixture class of
  // the same name hides the function inside the test.
  testing::internal::CaptureStdout();
  ::LayOutCatalogueSamples();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nLaid out 4 samples of the product library " +
                                                        MvAcMain::ProjSettings().componentLibraryPath + "\n");
  // Rows are 1000 apart from y = 1000 and columns 1000 apart from x = 0. C2 has length 1000, that
  // of its first product and not the later 1200, so five products give four samples.
  const Sheet expected = {{{"VCircStraight", "C1"}, {0, 1000, 1100}},
                          {{"VCircStraight", "C2"}, {1000, 1000, 1000}},
                          {{"VCircStraight", "C3"}, {2000, 1000, 1300}},
                          {{"VRectStraight", "R1"}, {0, 2000, 1200}}};
  EXPECT_EQ(Drawn(), expected);
}

TEST_F(LayOutCatalogueSamples, AMissingLibraryDrawsNothing) {
  // The folder exists but the file was never written, so it is the read of the library that fails.
  MvAcMain::ProjSettings().componentLibraryPath = (folder / "none.qcf").string();
  testing::internal::CaptureStdout();
  ::LayOutCatalogueSamples();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nThe product library " + (folder / "none.qcf").string() +
                                                        " cannot be read; no sample is laid out\n");
  EXPECT_EQ(ProductEntities(), 0);
}

}  // namespace
