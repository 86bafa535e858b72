#include "products/kit/ProductKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"
#include "filing/MvFiler.h"
#include "host/MvAcDwgFiler.h"
#include "joint/MvCircJoint.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "product/VProduct.h"
#include "support/TestSupport.h"

namespace kit {

namespace {

constexpr char kDwgInt32Tag = 6;
constexpr char kDwgDoubleTag = 9;

}  // namespace

std::string DwgDoubles(std::initializer_list<double> values) {
  std::string bytes;
  for (double value : values) {
    bytes.push_back(kDwgDoubleTag);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>(bits >> (8 * i)));
  }
  return bytes;
}

std::string DwgRectSection(double height, double width) { return DwgDoubles({width, height}); }

std::string FileDoubles(std::initializer_list<double> values) {
  std::string bytes;
  for (double value : values) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>(bits >> (8 * i)));
  }
  return bytes;
}

std::string DwgInt(int value) {
  std::string bytes(1, kDwgInt32Tag);
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i)));
  return bytes;
}

void WriteProductPrefix(MvFiler& filer, int version, const std::vector<const char*>& hardJoints) {
  const std::string none;
  filer.WriteItem(version);
  filer.WriteItem(MvSituation());
  filer.WriteItem(0);  // connections
  filer.WriteItem(0);  // soft joints
  if (version >= 12) {
    filer.WriteItem(static_cast<int>(hardJoints.size()));
    for (const char* kind : hardJoints) filer.WriteItem(std::string(kind));
  }
  for (int i = 0; i < 5; ++i) filer.WriteItem(none);  // handle source and text, maker, system, size
  if (version >= 2) {
    filer.WriteItem(8);  // system class: unset
    filer.WriteItem(none);
    filer.WriteItem(none);
    filer.WriteItem(0.0);
    filer.WriteItem(0.0);
    filer.WriteItem(false);  // no diagram
  }
  if (version >= 3) filer.WriteItem(0.0);
  if (version >= 6) {
    filer.WriteItem(none);
    filer.WriteItem(false);  // no insulation
    for (int i = 0; i < 3; ++i) filer.WriteItem(0);
  }
  if (version >= 8) filer.WriteItem(std::uint32_t{0});
  if (version >= 10) filer.WriteItem(none);
  if (version >= 12) {
    filer.WriteItem(false);
    filer.WriteItem(std::uint32_t{0});
  }
  if (version >= 16) filer.WriteItem(std::uint32_t{0});
  if (version >= 17) {
    filer.WriteItem(0);
    filer.WriteItem(0);
    filer.WriteItem(none);
  }
  if (version >= 19) filer.WriteItem(none);
  if (version >= 28) {
    filer.WriteItem(std::string("{00000000-0000-0000-0000-000000000051}"));
    filer.WriteItem(std::string("1"));
  }
  if (version >= 400) {
    filer.WriteItem(0);  // no extended data
    filer.WriteItem(0);
  }
  if (version >= 409) {
    filer.WriteItem(0.0);
    filer.WriteItem(false);
  }
  if (version >= 600) {
    filer.WriteItem(false);
    filer.WriteItem(0);  // no properties
    filer.WriteItem(0);
    filer.WriteItem(0.0);
    filer.WriteItem(0);
    filer.WriteItem(0.0);
    filer.WriteItem(-1);
    filer.WriteItem(0);
  }
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.className; }

void ProductKit::SetUpTestSuite() { MvBuildAllClasses(); }

void ProductKit::SetUp() {
  savedProportions = MvProduct::pProportions;
  MvProduct::pProportions = nullptr;
}

void ProductKit::TearDown() { MvProduct::pProportions = savedProportions; }

std::vector<std::string> PublishedNames(MvProduct& product) {
  MvObject::DataMap data;
  product.GetData(data);
  std::vector<std::string> names;
  for (const auto& [name, value] : data) names.push_back(name);
  return names;
}

std::unique_ptr<MvProduct> ProductKit::Sampled() const {
  std::unique_ptr<MvProduct> product(MvProduct::Create(GetParam().className));
  if (!product) return product;
  product->SetData(GetParam().sample);
  // Set, so that a reader has nothing to make up and writes the record back as it was.
  product->guid = "{00000000-0000-0000-0000-000000000051}";
  product->SetPieceLabel("1");
  return product;
}

namespace {

std::string DwgRecord(MvProduct& product, bool productPartOnly = false) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  if (productPartOnly) {
    static_cast<VProduct&>(product).VProduct::OutFields(&adapter);
  } else {
    product.OutFields(&adapter);
  }
  return out.bytes();
}

std::vector<double> Params(MvProduct& product) {
  std::vector<double> params;
  product.GetParams(params);
  return params;
}

void ExpectJoints(MvProduct& product, const std::vector<Joint>& expected, const std::string& where) {
  EXPECT_EQ(product.joints.NumberOfHardJoints(), static_cast<int>(expected.size())) << where;
  for (const Joint& joint : expected) {
    const MvJoint* actual = std::as_const(product.joints)[static_cast<unsigned>(joint.index)];
    ASSERT_NE(actual, nullptr) << where << " joint " << joint.index;
    EXPECT_EQ(actual->GetClassName(), joint.kind) << where << " joint " << joint.index;
    if (const auto* rectangular = dynamic_cast<const MvRectJoint*>(actual)) {
      EXPECT_EQ(rectangular->dimension.GetHeight(), joint.size) << where << " joint " << joint.index;
      EXPECT_EQ(rectangular->dimension.GetWidth(), joint.width) << where << " joint " << joint.index;
    } else {
      const auto* circular = dynamic_cast<const MvCircJoint*>(actual);
      ASSERT_NE(circular, nullptr) << where;
      EXPECT_EQ(circular->dimension.GetWidth(), joint.size) << where << " joint " << joint.index;
    }
    EXPECT_NEAR(actual->situation.origin.distanceTo(joint.origin), 0, 1e-9) << where << " joint " << joint.index;
    EXPECT_NEAR((actual->situation.xAxis - joint.xAxis).length(), 0, 1e-9) << where << " joint " << joint.index;
    EXPECT_NEAR((actual->situation.yAxis - joint.yAxis).length(), 0, 1e-9) << where << " joint " << joint.index;
  }
}

TEST_P(ProductKit, IsMadeByNameUnderItsRegisteredParent) {
  const Row& row = GetParam();
  std::unique_ptr<MvProduct> product(MvProduct::Create(row.className));
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->GetClassName(), row.className);
  ASSERT_NE(product->IsA()->GetParent(), nullptr);
  EXPECT_EQ(product->IsA()->GetParent()->GetName(), row.parent);
  EXPECT_TRUE(product->IsKindOf(MvObjectClass::Get(row.parent)));
  if (row.notA != nullptr) {
    EXPECT_FALSE(product->IsKindOf(MvObjectClass::Get(row.notA)));
  }
  auto* catalogue = dynamic_cast<VProduct*>(product.get());
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(catalogue->IsConcrete(), !row.abstract);
}

TEST_P(ProductKit, PublishesItsParametersAndPlacesItsJoints) {
  const Row& row = GetParam();
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(PublishedNames(*product), row.names);
  EXPECT_EQ(Params(*product), row.params);
  MvJointSizeMap sizes;
  EXPECT_EQ(product->GetJointSizeMap(sizes), row.hasSizeMap);
  EXPECT_EQ(sizes, row.sizes);
  ExpectJoints(*product, row.joints, "after the sample");
}

TEST_P(ProductKit, ItsRecordTripsThroughTheFilers) {
  const Row& row = GetParam();
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);

  std::unique_ptr<MvObject> copy(product->Clone());
  auto* copied = dynamic_cast<MvProduct*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(Params(*copied), row.params);
  ExpectJoints(*copied, row.joints, "copy");

  const std::string bytes = DwgRecord(*product);
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler adapter(&in);
  std::unique_ptr<MvProduct> read(MvProduct::Create(row.className));
  read->InFields(&adapter);
  EXPECT_EQ(Params(*read), row.params);
  ExpectJoints(*read, row.joints, "DWG record");
  EXPECT_EQ(DwgRecord(*read), bytes) << "written back identical";
}

TEST_P(ProductKit, ItsOwnItemsFollowTheProductPart) {
  const Row& row = GetParam();
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(DwgRecord(*product), DwgRecord(*product, true) + row.classItems);
}

// The file filer's bytes of the product's record, or of its product part only.
std::string FileRecord(MvProduct& product, bool productPartOnly = false) {
  aerodux::test::TempDir dir;
  const std::string path = (dir / "record.bin").string();
  {
    MvFileFiler out;
    EXPECT_EQ(out.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    if (productPartOnly) {
      static_cast<VProduct&>(product).VProduct::OutFields(&out);
    } else {
      product.OutFields(&out);
    }
    out.Close();
    EXPECT_EQ(out.Status(), MvDef::eOk);
  }
  return aerodux::test::ReadFileBytes(path);
}

TEST_P(ProductKit, ItsOwnItemsThroughTheFileFiler) {
  const Row& row = GetParam();
  if (row.fileItems.empty()) GTEST_SKIP() << "the row gives no file-filer items";
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(FileRecord(*product), FileRecord(*product, true) + row.fileItems);
}

TEST_P(ProductKit, ARecordCutInsideItsOwnItemsIsRefused) {
  const Row& row = GetParam();
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  const std::string bytes = DwgRecord(*product);
  const std::size_t prefix = bytes.size() - row.classItems.size();
  for (std::size_t cut = prefix; cut < bytes.size(); ++cut) {
    const std::string_view part(bytes.data(), cut);
    AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, part);
    MvAcDwgFiler adapter(&in);
    std::unique_ptr<MvProduct> read(MvProduct::Create(row.className));
    try {
      read->InFields(&adapter);
      ADD_FAILURE() << "read whole although cut at " << cut;
    } catch (const MvDef::ErrorStatus& status) {
      EXPECT_EQ(status, MvDef::eRecordRefused) << "cut at " << cut;
    }
  }
}

}  // namespace

// The suite is instantiated by each family's rows file.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ProductKit);

}  // namespace kit
