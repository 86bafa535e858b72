// The measures of the circular fittings in records older than the measures, and the
// legacy classes read from a drawing record as the current ones. (Their names and
// record order are rows of the product kit.)
#include <gtest/gtest.h>

#include <numbers>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "host/MvAcProductInterface.h"
#include "object/MvBuildAllClasses.h"
#include "products/circular/MvCircField.h"
#include "products/circular/VCircTee.h"
#include "products/circular/VCircTee45.h"

namespace {

// Checks how circular fittings are read from records that lack later measures or carry a legacy
// class name. The first test hands records of different versions straight to ReadCircFields. The
// second writes a VCircTee45 record, lets MvAcProductInterface turn it into a VCircTee, then saves
// and rereads that tee. The classes are built once, before the first test. The second test works
// on the static product table, so it ends by deleting the two ids it was given.
class BranchFittings : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

TEST_F(BranchFittings, ARecordOlderThanAMeasureLeavesItUnset) {
  MvCircDim diameter;
  // The non-zero start values show that ReadCircFields itself writes 0 into a measure the record
  // lacks; an untouched variable would still hold 9 or 5.
  double length = 7;
  double bootAngle = 9;
  double angle = 5;
  // The last argument is the first record version that holds the measure: version 5 has neither
  // bootAngle (6) nor angle (12), while version 12 has both.
  const MvCircField fields[] = {MvCircField::Section("diameter1", diameter), MvCircField::Real("length", length),
                                MvCircField::Real("bootAngle", bootAngle, 6), MvCircField::Real("angle", angle, 12)};
  MvCopyFiler old;
  old.WriteItem(MvCircDim(100));
  old.WriteItem(300.0);
  EXPECT_FALSE(ReadCircFields(&old, 5, fields));
  EXPECT_EQ(diameter.GetWidth(), 100);
  EXPECT_EQ(length, 300);
  EXPECT_EQ(bootAngle, 0);
  EXPECT_EQ(angle, 0);

  MvCopyFiler current;
  current.WriteItem(MvCircDim(125));
  for (double item : {400.0, 0.5, 1.5}) current.WriteItem(item);
  EXPECT_TRUE(ReadCircFields(&current, 12, fields));
  EXPECT_EQ(diameter.GetWidth(), 125);
  EXPECT_EQ(angle, 1.5);

  MvCopyFiler cut;
  cut.WriteItem(MvCircDim(100));
  EXPECT_THROW(ReadCircFields(&cut, 12, fields), MvDef::ErrorStatus) << "a record cut short is refused";
}

TEST_F(BranchFittings, ALegacyTeeRecordReadsAsACurrentTeeOfTheRegistry) {
  VCircTee45 legacy;
  legacy.SetData({{"diameter1", 100}, {"diameter3", 80}, {"length", 300}, {"length2", 120}});
  legacy.handle.text = "2A";
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  // The class name stands ahead of the fields, because OutFields is called on the product alone
  // and DwgInFields needs the name to know what it reads.
  out.writeString(L"VCircTee45");
  MvAcDwgFiler adapter(&out);
  legacy.OutFields(&adapter);

  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, out.bytes());
  MvProductId id;
  ASSERT_EQ(MvAcProductInterface::DwgInFields(&in, id), Acad::eOk);
  auto* tee = dynamic_cast<VCircTee*>(MvAcProductInterface::productTable.GetProduct(id));
  ASSERT_NE(tee, nullptr);
  MvObject::DataMap data;
  tee->GetData(data);
  EXPECT_EQ(data.at("length4"), 100);
  EXPECT_EQ(data.at("diameter2"), 100);
  EXPECT_EQ(data.at("bootAngle"), 0);
  EXPECT_DOUBLE_EQ(data.at("angle"), std::numbers::pi / 4);
  EXPECT_EQ(data.at("diameter1"), 100);
  EXPECT_EQ(data.at("diameter3"), 80);
  EXPECT_EQ(data.at("length"), 300);
  // The legacy length2 of 120 comes back under the name length3.
  EXPECT_EQ(data.at("length3"), 120);
  EXPECT_EQ(tee->handle.text, "2A");

  // DwgOutFields takes no id and writes the current product, so the tee has to be sought first.
  ASSERT_TRUE(MvAcProductInterface::SeekProduct(id));
  AcDbDwgByteFiler saved(AcDb::kFileFiler, nullptr);
  ASSERT_EQ(MvAcProductInterface::DwgOutFields(&saved), Acad::eOk);
  AcDbDwgByteFiler savedIn(AcDb::kFileFiler, nullptr, saved.bytes());
  MvProductId again;
  ASSERT_EQ(MvAcProductInterface::DwgInFields(&savedIn, again), Acad::eOk);
  ASSERT_TRUE(MvAcProductInterface::SeekProduct(again));
  EXPECT_EQ(MvAcProductInterface::GetProduct()->GetClassName(), "VCircTee");
  MvObject::DataMap reread;
  MvAcProductInterface::GetProduct()->GetData(reread);
  EXPECT_EQ(reread, data) << "saved as a current tee with its measures";
  MvAcProductInterface::DeleteProduct(id);
  MvAcProductInterface::DeleteProduct(again);
}

}  // namespace
