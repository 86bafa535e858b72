// The drawing and program state the import tests run in: all classes registered, a
// working database of the test's own and the project settings put back after each test.
#pragma once

#include <gtest/gtest.h>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "host/MvAcEntity.h"
#include "settings/MvAcMain.h"
#include "host/MvAcTableWriteBack.h"
#include "object/MvObjectClass.h"
#include "product/MvProductTable.h"
#include "settings/MvProjectSettings.h"
#include "support/ModuleClasses.h"

namespace importtest {

class ImportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    aerodux::test::RegisterModuleClasses();
  }
  ImportTest() : savedSettings(MvAcMain::ProjSettings()) {
    MvAcMain::ProjSettings().SetStartValues();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  ~ImportTest() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    MvAcMain::ProjSettings() = savedSettings;
  }
  // How many product entities the drawing holds.
  int ProductEntities() {
    MvProductTable drawing;
    MvAcFillTableFromDatabase(&drawing, &db);
    int count = 0;
    for (MvProductTableIterator it(&drawing); !it.Done(); it.Next()) ++count;
    return count;
  }

  AcDbDatabase db;
  MvProjectSettings savedSettings;
};

}  // namespace importtest
