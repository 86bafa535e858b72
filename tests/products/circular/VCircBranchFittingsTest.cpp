// The circular tees, crosses and saddles of the module's own registry: their measures
// as named parameters and as the fields of their records, records older than the
// measures, and the legacy classes read from a drawing record as the current ones.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvCopyFiler.h"
#include "host/MvAcDwgFiler.h"
#include "host/MvAcProductInterface.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "products/circular/MvCircField.h"
#include "products/circular/VCircTee.h"
#include "products/circular/VCircTee45.h"
#include "products/kit/ProductKit.h"

namespace {

class BranchFittings : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

std::unique_ptr<MvProduct> Make(const char* className) {
  return std::unique_ptr<MvProduct>(MvProduct::Create(className));
}

// The product's record as the DWG adapter writes it.
std::string Record(MvProduct& product) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  product.OutFields(&adapter);
  return out.bytes();
}

TEST_F(BranchFittings, EachClassPublishesItsMeasuresAndFilesWhatItPublishes) {
  const struct {
    const char* className;
    std::vector<std::string> names;  // in byte order
  } rows[] = {
      {"VCircTee", {"angle", "bootAngle", "diameter1", "diameter2", "diameter3", "length", "length3", "length4"}},
      {"VCircXTee", {"angle", "diameter1", "diameter2", "diameter3", "diameter4", "length", "length3", "length4"}},
      {"VCircTee45", {"diameter1", "diameter3", "length", "length2"}},
      {"VCircXTee45", {"diameter1", "diameter3", "diameter4", "length", "length2"}},
      {"VCircSaddle",
       {"angle", "bootAngle", "diameter", "diameter3", "length", "length3", "length4", "radius"}},
      {"VCircSaddle45", {"diameter", "diameter3", "length3"}},
  };
  for (const auto& row : rows) {
    std::unique_ptr<MvProduct> product = Make(row.className);
    ASSERT_NE(product, nullptr) << row.className;
    EXPECT_EQ(kit::PublishedNames(*product), row.names) << row.className;
    MvObject::DataMap values;
    double value = 100;
    for (const std::string& name : row.names) values[name] = value++;
    product->SetData(values);
    MvObject::DataMap set;
    product->GetData(set);
    EXPECT_EQ(set, values) << row.className;

    std::unique_ptr<MvObject> copy(product->Clone());
    auto* read = dynamic_cast<MvProduct*>(copy.get());
    ASSERT_NE(read, nullptr) << row.className;
    MvObject::DataMap back;
    read->GetData(back);
    EXPECT_EQ(back, values) << row.className << ": the record carries every measure";
  }
}

TEST_F(BranchFittings, TheMeasuresFollowTheProductPartInTheirRecordOrder) {
  VCircTee45 tee;
  tee.SetData({{"diameter1", 100}, {"diameter3", 80}, {"length", 300}, {"length2", 120}});
  // diameter1, diameter3, length, length2, each a real.
  AcDbDwgByteFiler measures(AcDb::kFileFiler, nullptr);
  for (double item : {100.0, 80.0, 300.0, 120.0}) measures.writeDouble(item);
  AcDbDwgByteFiler part(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&part);
  tee.VProduct::OutFields(&adapter);
  EXPECT_EQ(Record(tee), part.bytes() + measures.bytes());
}

TEST_F(BranchFittings, ARecordOlderThanAMeasureLeavesItUnset) {
  MvCircDim diameter;
  double length = 7;
  double bootAngle = 9;
  double angle = 5;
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
  EXPECT_EQ(data.at("length3"), 120);
  EXPECT_EQ(tee->handle.text, "2A");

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
