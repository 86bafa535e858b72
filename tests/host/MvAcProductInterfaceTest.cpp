// The global product table and current product, the product record in DWG and DXF,
// and the geometry of the current product.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "support/DxfGroups.h"
#include "HostTestSupport.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcDbLine.h"
#include "host/MvAcProductInterface.h"

namespace {

using Interface = MvAcProductInterface;

// Exercises the static product interface, whose table and current product outlive a case, so cases
// delete the products they add. Data runs from a product through a filer into bytes or DXF text,
// and back through a reader into a new table entry. The writers take no id: they write the current
// product, so SeekProduct has to come before them. Products are compared by their serialized
// records, not by pointer.
class ProductInterface : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hosttest::RegisterClasses(); }
};

// A product of class name with the record of product behind it, as DWG items.
std::string DwgRecord(const std::wstring& className, MvProduct* product) {
  // The class name comes first because the reader needs it to choose the class before it can read
  // fields. It is passed apart from the product, so a case can put a name that does not match in
  // front of valid fields.
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  out.writeString(className);
  MvAcDwgFiler adapter(&out);
  product->OutFields(&adapter);
  return out.bytes();
}


// The DXF text of the product's record: group 1 with its class name, then its fields.
std::string DxfRecord(MvProduct* product) {
  // Callers hand over a fresh pointer and must not use it afterwards, as the product is deleted
  // from the table before the text is returned.
  MvProductId id = Interface::AddProduct(product);
  Interface::SeekProduct(id);
  std::string text;
  AcDbDxfTextWriter out(nullptr, text);
  Interface::DxfOutFields(&out);
  Interface::DeleteProduct(id);
  return text;
}

// A stretchable product whose length is a plain field.
class StretchableProduct : public MvProduct {
 public:
  bool IsStretchable() override { return true; }
  // The interface derives both end points from this value: with a length of 100 they lie 50 before
  // and 50 behind the origin.
  double GetLength() override { return length; }
  void SetLength(double value) override { length = value; }
  double length = 100;
};

TEST_F(ProductInterface, TheCurrentProductFollowsSeeksAndDeletions) {
  MvProductId first = Interface::AddProduct(new MvProduct);
  MvProductId second = Interface::AddProduct(new MvProduct);
  EXPECT_NE(first, second);
  ASSERT_TRUE(Interface::SeekProduct(first));
  EXPECT_EQ(Interface::currentId, first);
  EXPECT_NE(Interface::GetProduct(), nullptr);

  EXPECT_TRUE(Interface::DeleteProduct(second)) << "not the current product";
  EXPECT_EQ(Interface::GetProduct(), nullptr) << "any deletion clears the current product";
  EXPECT_EQ(Interface::currentId, first);

  // The id just deleted serves as one that is well formed but no longer in the table.
  MvProductId missing = second;
  EXPECT_FALSE(Interface::SeekProduct(missing));
  EXPECT_EQ(Interface::GetProduct(), nullptr);
  EXPECT_EQ(Interface::currentId, first) << "a failed seek keeps the last id";
  // Looking up by id goes to the table and does not depend on the current product, which is null
  // at this point.
  EXPECT_EQ(Interface::GetProduct(first), Interface::productTable.GetProduct(first));
  EXPECT_TRUE(Interface::DeleteProduct(first));
}

TEST_F(ProductInterface, ARecordReadBackGivesAProductWithEqualFieldsUnderANewId) {
  // This product stays outside the table, so the unique_ptr remains its owner and it can be
  // compared with the copies later.
  std::unique_ptr<MvProduct> source(hosttest::NewTestProduct(1, "2A"));
  const std::string bytes = DwgRecord(L"TestDuct", source.get());
  MvProductId ids[2];
  for (MvProductId& id : ids) {
    AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
    ASSERT_EQ(Interface::DwgInFields(&in, id), Acad::eOk);
    // Being at the end shows that the reader took exactly what the writer wrote; a field too few
    // would leave bytes behind.
    EXPECT_TRUE(in.atEnd());
  }
  EXPECT_NE(ids[0], ids[1]) << "records read one after the other get their own ids";
  MvProduct* read = Interface::productTable.GetProduct(ids[0]);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(hosttest::RecordBytes(read), hosttest::RecordBytes(source.get()));

  // Writing the current product gives the same record again.
  ASSERT_TRUE(Interface::SeekProduct(ids[0]));
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  EXPECT_EQ(Interface::DwgOutFields(&out), Acad::eOk);
  // The comparison covers the class name too, so the writer must derive "TestDuct" from the
  // product itself.
  EXPECT_EQ(out.bytes(), bytes);
  for (const MvProductId& id : ids) Interface::DeleteProduct(id);
}

TEST_F(ProductInterface, RecordsThatCannotBeReadAddNothing) {
  std::unique_ptr<MvProduct> source(hosttest::NewTestProduct(1));
  const std::string whole = DwgRecord(L"TestDuct", source.get());
  const std::string records[] = {
      DwgRecord(L"VNoSuchClass", source.get()),  // a class this build does not know
      whole.substr(0, whole.size() - 9),          // cut short
      std::string(),                              // no class name
  };
  for (const std::string& bytes : records) {
    AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
    MvProductId id;
    // A value other than null is needed here: with a fresh id, a reader that reset it on failure
    // could not be told from one that left it alone.
    id.Set(77);
    // Taken before the read, so that an id given to a half-read product would show up as a
    // difference.
    const MvProductId last = Interface::productTable.GetLastId();
    EXPECT_EQ(Interface::DwgInFields(&in, id), Acad::eMakeMeProxy);
    EXPECT_EQ(id.Data(), 77u) << "the id is left as it was";
    EXPECT_EQ(Interface::productTable.GetLastId(), last) << "nothing half-read enters the table";
  }
}

TEST_F(ProductInterface, WritingWithoutCurrentProductWritesNothing) {
  // A default id is null, and seeking it clears a current product that an earlier case may have
  // left behind.
  MvProductId none;
  Interface::SeekProduct(none);
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  // Having nothing to write counts as success, so the empty output is the sole sign that no record
  // was made.
  EXPECT_EQ(Interface::DwgOutFields(&out), Acad::eOk);
  EXPECT_TRUE(out.bytes().empty());
  std::string text;
  AcDbDxfTextWriter dxf(nullptr, text);
  EXPECT_EQ(Interface::DxfOutFields(&dxf), Acad::eOk);
  EXPECT_TRUE(text.empty());
}

TEST_F(ProductInterface, DxfRecordStartsWithTheClassNameInGroupOne) {
  std::unique_ptr<MvProduct> source(hosttest::NewTestProduct(3, "1F"));
  // After release() the table holds the product, and it is reached through its id from here on.
  MvProductId sourceId = Interface::AddProduct(source.release());
  ASSERT_TRUE(Interface::SeekProduct(sourceId));
  std::string text;
  AcDbDxfTextWriter out(nullptr, text);
  ASSERT_EQ(Interface::DxfOutFields(&out), Acad::eOk);
  // Thirteen characters are the group code line, 4 with its line break, and "TestDuct", 9 with its
  // own.
  EXPECT_EQ(text.substr(0, 13), "  1\nTestDuct\n");

  std::vector<AcDbDxfGroup> groups = aerodux::test::DxfGroupsOf(text);
  AcDbDxfTextReader in(nullptr, groups, 0, groups.size());
  MvProductId id;
  ASSERT_EQ(Interface::DxfInFields(&in, id), Acad::eOk);
  EXPECT_EQ(hosttest::RecordBytes(Interface::productTable.GetProduct(id)),
            hosttest::RecordBytes(Interface::productTable.GetProduct(sourceId)));

  // Just the first group changes and the fields behind it stay valid, so the refusal can come from
  // the class name alone.
  groups[0] = {1, "VNoSuchClass"};
  AcDbDxfTextReader unknown(nullptr, groups, 0, groups.size());
  MvProductId none;
  EXPECT_EQ(Interface::DxfInFields(&unknown, none), Acad::eMakeMeProxy) << "an unknown class is refused";
  EXPECT_TRUE(none.IsNull());

  // A wrong group code is reported differently from an unknown class: the filer gets
  // eInvalidDxfCode and a message instead of eMakeMeProxy.
  groups[0] = {90, "1"};
  AcDbDxfTextReader wrong(nullptr, groups, 0, groups.size());
  EXPECT_EQ(Interface::DxfInFields(&wrong, none), Acad::eInvalidDxfCode);
  EXPECT_EQ(wrong.errorMessage(), L"\nError: expected group code 1");
  EXPECT_TRUE(none.IsNull());
  Interface::DeleteProduct(id);
  Interface::DeleteProduct(sourceId);
}

TEST_F(ProductInterface, ADxfRecordCutShortIsRefusedAndAddsNothing) {
  // The class name and the leading fields stay intact, so the reader gets well into the record
  // before it runs out of groups.
  const std::string text = DxfRecord(hosttest::NewTestProduct(1));
  std::vector<AcDbDxfGroup> groups = aerodux::test::DxfGroupsOf(text);
  groups.pop_back();  // the duct's diameter
  AcDbDxfTextReader in(nullptr, groups, 0, groups.size());
  MvProductId id;
  const MvProductId last = Interface::productTable.GetLastId();
  EXPECT_EQ(Interface::DxfInFields(&in, id), Acad::eMakeMeProxy);
  EXPECT_TRUE(id.IsNull());
  EXPECT_EQ(Interface::productTable.GetLastId(), last) << "nothing half-read enters the table";
}

TEST_F(ProductInterface, ADxfRecordThatEndsBeforeItsClassNameGivesNothingBack) {
  const std::vector<AcDbDxfGroup> groups = {{90, "5"}};
  AcDbDxfTextReader in(nullptr, groups, 0, groups.size());
  resbuf item;
  // This consumes the one group there is, so DxfInFields starts at the end. If it pushed an item
  // back on failure, the last readItem below would succeed.
  ASSERT_EQ(in.readItem(&item), Acad::eOk);
  MvProductId id;
  EXPECT_EQ(Interface::DxfInFields(&in, id), Acad::eInvalidDxfCode);
  EXPECT_EQ(in.errorMessage(), L"\nError: expected group code 1");
  EXPECT_EQ(in.readItem(&item), Acad::eEndOfObject) << "the group read before is not given back";
}

TEST_F(ProductInterface, AProductNoReaderAcceptsIsRefusedThroughTheFilersStatus) {
  std::unique_ptr<MvProduct> source(hosttest::NewTestProduct(1));
  // The loop runs up to and including the limit, which gives one connection more than a record may
  // hold.
  for (int i = 0; i <= MvProduct::kMaxConnections; ++i) source->connections.Append(new MvProductConnection);
  MvProductId id = Interface::AddProduct(source.release());
  ASSERT_TRUE(Interface::SeekProduct(id));
  AcDbDwgByteFiler dwg(AcDb::kFileFiler, nullptr);
  EXPECT_EQ(Interface::DwgOutFields(&dwg), Acad::eMakeMeProxy);
  EXPECT_EQ(dwg.filerStatus(), Acad::eMakeMeProxy);
  // Not even the class name is out, so the check has to come before the first write.
  EXPECT_TRUE(dwg.bytes().empty());
  std::string text;
  AcDbDxfTextWriter dxf(nullptr, text);
  EXPECT_EQ(Interface::DxfOutFields(&dxf), Acad::eMakeMeProxy);
  EXPECT_EQ(dxf.filerStatus(), Acad::eMakeMeProxy);
  EXPECT_EQ(dxf.errorMessage(), L"\nError: the product record of class TestDuct cannot be written");
  EXPECT_TRUE(text.empty());
  Interface::DeleteProduct(id);
}

TEST_F(ProductInterface, StretchCentresTheProductBetweenThePointsAndKeepsItsRoll) {
  auto* product = new StretchableProduct;
  // Along Z, rolled by 30 degrees from the reference perpendicular of Z, which is X.
  const double roll = std::numbers::pi / 6;
  // The arguments are origin, run and y axis. The y axis is X turned by 30 degrees about Z, about
  // (0.866, 0.5, 0), so a stretch that rebuilt it from the reference perpendicular would give (1,
  // 0, 0) and be noticed.
  product->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1),
                                   AcGeVector3d(std::cos(roll), std::sin(roll), 0));
  MvProductId id = Interface::AddProduct(product);
  ASSERT_TRUE(Interface::SeekProduct(id));
  EXPECT_EQ(Interface::StartPoint(), AcGePoint3d(0, 0, -50));
  EXPECT_EQ(Interface::EndPoint(), AcGePoint3d(0, 0, 50));
  EXPECT_DOUBLE_EQ(Interface::GetLength(), 100);

  // The new origin is the midpoint, z = (10 + 310) / 2 = 160, and the new length is the distance
  // of 300. The direction is still +Z, so the y axis should come out as it was.
  Interface::Stretch(AcGePoint3d(1, 1, 10), AcGePoint3d(1, 1, 310));
  EXPECT_EQ(product->situation.origin, AcGePoint3d(1, 1, 160));
  EXPECT_DOUBLE_EQ(product->length, 300);
  EXPECT_NEAR(product->situation.yAxis.x, std::cos(roll), 1e-12);
  EXPECT_NEAR(product->situation.yAxis.y, std::sin(roll), 1e-12);
  EXPECT_NEAR(product->situation.yAxis.z, 0, 1e-12);
  Interface::DeleteProduct(id);
}

TEST_F(ProductInterface, GeometryWithoutCurrentProductIsNeutral) {
  MvProductId none;
  Interface::SeekProduct(none);
  EXPECT_EQ(Interface::StartPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(Interface::GetCenter(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(Interface::GetLength(), 0);
  EXPECT_FALSE(Interface::IsStretchable());
  EXPECT_EQ(Interface::GetSituation().xAxis, AcGeVector3d(1, 0, 0));
  // Nothing is returned to check here; the call only has to come back without a product to work
  // on.
  Interface::Stretch(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
}

TEST_F(ProductInterface, SetCoordSystemPutsXOnTheSecondAxisAndZOnTheFirst) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 3));
  // The axes have lengths 2 and 3 on purpose: the line must be moved and turned but not scaled, so
  // they have to be normalized first.
  Interface::SetCoordSystem(&line, MvSituation(AcGePoint3d(10, 20, 30), AcGeVector3d(2, 0, 0), AcGeVector3d(0, 3, 0)));
  // X := (0,1,0), Y := (0,1,0) turned a quarter about the first axis = (0,0,1), Z := (1,0,0).
  EXPECT_TRUE(line.startPoint().isEqualTo(AcGePoint3d(10, 20, 30)));
  // The end point (1, 2, 3) becomes 1 x (0,1,0) + 2 x (0,0,1) + 3 x (1,0,0) = (3, 1, 2), and
  // adding the origin gives (13, 21, 32).
  EXPECT_TRUE(line.endPoint().isEqualTo(AcGePoint3d(13, 21, 32)));
}

TEST_F(ProductInterface, HandlesAreTheHostsHexadecimalText) {
  // The digits are upper case, without prefix or leading zeros; zero still gives one digit, not an
  // empty text.
  EXPECT_EQ(Interface::HandleToString(AcDbHandle(0x2AF)), "2AF");
  EXPECT_EQ(Interface::HandleToString(AcDbHandle(Adesk::UInt64{0})), "0");
}

}  // namespace
