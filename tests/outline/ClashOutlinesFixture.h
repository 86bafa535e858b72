// A drawing with the program linetypes, a creator drawing into its model space and a
// product table for the clash outline pass, with the two crossing ducts most of its
// cases start from.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "settings/MvAcMain.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "product/MvProductTable.h"

namespace outline_test {

class ClashOutlinesFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterClasses(); }
  ClashOutlinesFixture() {
    db.loadLineTypeFile(L"AERODUX_*", kLinetypeFile.c_str());
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&db, "*Model_Space", &MvAcMain::workspace, true);
  }
  // A box 1000 long along x (or y), 200 wide and 100 high, at the height.
  OutlineTestBox* AddBox(double z, bool alongY) {
    auto* box = new OutlineTestBox;
    box->situation.origin = AcGePoint3d(0, 0, z);
    if (alongY) box->situation = MvSituation(AcGePoint3d(0, 0, z), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
    box->length = 1000;
    table.AddProduct(box);
    return box;
  }
  // The clash outline pass into model space; its polylines.
  std::vector<Polyline> Run(bool covered) {
    creator->OpenOutput();
    creator->ProjectClashOutlines(&table, covered, replaced, true);
    creator->CloseOutput();
    return ModelSpacePolylines(db);
  }

  AcDbDatabase db;
  std::unique_ptr<MvAcPlaneProjectionCreator> creator;
  MvProductTable table;
  std::map<MvProductId, MvProductId> replaced;
};

}  // namespace outline_test
