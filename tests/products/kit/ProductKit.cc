/*
 * Runs table rows of expected values against the product classes they name. The byte helpers at
 * the top spell out expected record items, which tests compare with what the real filers write. A
 * typical test gets a product from Sampled(), sends it through a clone, a filer or the body
 * modeler, and compares parameters, joints or bytes with the row. The class registry must be built
 * before a product is made by name. The unit, the distance tolerance and the proportion table are
 * global state, so the fixture and KitSettings save and restore what they change. Dimension names
 * depend on the installation's country and are checked by free functions outside the fixture.
 */
#include "products/kit/ProductKit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <utility>

#include "arx/AcDbDwgByteFiler.h"
#include "product/MvAcisModeler.h"
#include "body/MvBodyDispatch.h"
#include "catalogue/MvProportions.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"
#include "filing/MvFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "product/VFlatOvalFlanged.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "product/VProduct.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"
#include "util/MvGe.h"

namespace kit {

namespace {

constexpr double kPi = std::numbers::pi;
// These tags are written by hand into the expected items, so a filer that tagged an item
// differently would fail the byte comparisons.
constexpr char kDwgBoolTag = 2;
constexpr char kDwgInt32Tag = 6;
constexpr char kDwgDoubleTag = 9;
constexpr char kDwgPointTag = 11;
constexpr char kDwgVectorTag = 12;

// Takes the bits through memcpy and shifts them out lowest byte first, so the result does not
// depend on the byte order of the machine. For example, 1.0 has the bits 0x3FF0000000000000 and
// gives six zero bytes, then F0 and 3F.
void AppendLittleEndian(std::string& bytes, double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>(bits >> (8 * i)));
}

}  // namespace

// Each value takes 9 bytes, the tag and eight bytes of data, so three values give 27; an empty
// list gives an empty string.
std::string DwgDoubles(std::initializer_list<double> values) {
  std::string bytes;
  for (double value : values) {
    bytes.push_back(kDwgDoubleTag);
    AppendLittleEndian(bytes, value);
  }
  return bytes;
}

std::string DwgVector(double x, double y, double z) {
  std::string bytes(1, kDwgVectorTag);
  for (double value : {x, y, z}) AppendLittleEndian(bytes, value);
  return bytes;
}

// Comes to 75 bytes: a point and two vectors of 25 bytes each. The z axis is not part of the item.
std::string DwgSituation(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y) {
  std::string bytes(1, kDwgPointTag);
  for (double value : {origin.x, origin.y, origin.z}) AppendLittleEndian(bytes, value);
  return bytes + DwgVector(x.x, x.y, x.z) + DwgVector(y.x, y.y, y.z);
}

// Both y axes are chosen so that x cross y gives +z at either end: (-1,0,0) x (0,-1,0) and (1,0,0)
// x (0,1,0) are both (0,0,1). The width stands last because it is the trailing member of Joint.
std::vector<Joint> SectionStraightEnds(const char* kind, double height, double width, double half) {
  return {{0, kind, height, AcGePoint3d(-half, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0), width},
          {1, kind, height, AcGePoint3d(half, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), width}};
}

// The parameters come height first but are filed width first: DwgRectSection(200, 400) files 400,
// then 200. Swapping them here would still compile and only show for sections that are not square.
std::string DwgRectSection(double height, double width) { return DwgDoubles({width, height}); }

// The items add up to 36 bytes: 9 for the factor, 2 for a flag, 18 for two doubles, 2 for a flag
// and 5 for the kind.
std::string FlowControlerDefaults(int setupKind) {
  return DwgDoubles({1.0}) + DwgBool(false) + DwgDoubles({0.0, 0.0}) + DwgBool(false) + DwgInt(setupKind);
}

std::string FileDoubles(std::initializer_list<double> values) {
  std::string bytes;
  for (double value : values) AppendLittleEndian(bytes, value);
  return bytes;
}

std::string DwgInt(int value) {
  std::string bytes(1, kDwgInt32Tag);
  // The cast to unsigned comes before the shift so that a negative value files its two's
  // complement bytes: -1 gives the tag and four FF bytes, 1 gives the tag and 01 00 00 00.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i)));
  return bytes;
}

// The braces pick the string constructor that takes a list of characters, giving exactly two
// bytes. With parentheses the first value would be taken as a repeat count.
std::string DwgBool(bool value) { return {kDwgBoolTag, static_cast<char>(value ? 1 : 0)}; }

// Runs the text through the real adapter instead of spelling out its layout, so expected texts
// follow the adapter, while the number helpers state their bytes independently.
std::string DwgText(const std::string& text) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  adapter.WriteItem(text);
  return out.bytes();
}

// Blocks are added by version and build on each other: version 12 gets those from 2, 3, 6, 8, 10
// and 12, but not the one from 16. The order is the record's order, and the C++ type of each
// argument chooses the overload and with it the kind of item, so 0, 0.0, false and
// std::uint32_t{0} are not interchangeable.
void WriteProductPrefix(MvFiler& filer, int version, const std::vector<const char*>& hardJoints) {
  const std::string none;
  filer.WriteItem(version);
  filer.WriteItem(MvSituation());
  filer.WriteItem(0);  // connections
  filer.WriteItem(0);  // soft joints
  // Below version 12 the list of hard joints is ignored and not even a count is written.
  if (version >= 12) {
    filer.WriteItem(static_cast<int>(hardJoints.size()));
    // The explicit std::string picks the text overload; a bare char pointer converts to bool more
    // readily than to a string.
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
    // The same GUID and piece label that Sampled() sets, so products read from these records carry
    // them too.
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

void SetSample(MvProduct& product, const Row& row) {
  product.SetData(row.sample);
  // A row without a shape holds an empty std::function, which tests false; calling it would throw
  // std::bad_function_call.
  if (row.shape) row.shape(product);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row.
// Without it a failing test would print the row as raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.className; }

// GoogleTest requires parameter names to be unique within an instantiation and to hold only
// letters, digits and underscores, so a class can have only one row in each.
std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.className; }

// Runs before the first test of the suite, since making a product by its class name needs the
// registry.
void ProductKit::SetUpTestSuite() { MvBuildAllClasses(); }

void ProductKit::SetUp() {
  // The pointer is static and shared by all products, so it is only borrowed here and put back in
  // TearDown, which also runs after a test body that failed or skipped.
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
  // A name that makes no product gives null, which lets a test report it with an assertion before
  // using the pointer.
  if (!product) return product;
  SetSample(*product, GetParam());
  // Set, so that a reader has nothing to make up and writes the record back as it was.
  product->guid = "{00000000-0000-0000-0000-000000000051}";
  product->SetPieceLabel("1");
  return product;
}

namespace {

// Writes the product into memory through the DWG adapter. With productPartOnly the record ends
// where the class's own items would begin, so the difference between the two forms is what the
// class adds.
std::string DwgRecord(MvProduct& product, bool productPartOnly = false) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  if (productPartOnly) {
    // The qualified call bypasses virtual dispatch, so the override of the derived class does not
    // run. The cast is unchecked and needs a product that is a VProduct, which
    // IsMadeByNameUnderItsRegisteredParent verifies for the row's class.
    static_cast<VProduct&>(product).VProduct::OutFields(&adapter);
  } else {
    product.OutFields(&adapter);
  }
  return out.bytes();
}

// The product as read from those record bytes by a new product of its class.
std::unique_ptr<MvProduct> ReadDwgRecord(const char* className, std::string_view bytes) {
  // The argument is a view, so the caller's bytes must stay alive until the read below is done.
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler adapter(&in);
  // The read starts from a new product without the sample, so a value the reader leaves out cannot
  // be hidden by one set earlier.
  std::unique_ptr<MvProduct> read(MvProduct::Create(className));
  read->InFields(&adapter);
  return read;
}

std::vector<double> Params(MvProduct& product) {
  std::vector<double> params;
  product.GetParams(params);
  return params;
}

// The count is a non-fatal check, so the joints are still compared when it is wrong. A missing
// joint ends only this function, and the calling test carries on.
void ExpectJoints(MvProduct& product, const std::vector<Joint>& expected, const std::string& where) {
  EXPECT_EQ(product.joints.NumberOfHardJoints(), static_cast<int>(expected.size())) << where;
  for (const Joint& joint : expected) {
    const MvJoint* actual = std::as_const(product.joints)[static_cast<unsigned>(joint.index)];
    ASSERT_NE(actual, nullptr) << where << " joint " << joint.index;
    EXPECT_EQ(actual->GetClassName(), joint.kind) << where << " joint " << joint.index;
    // Sizes must match exactly, while origins and axes below may differ by 1e-9, which leaves room
    // for rounding in computed positions.
    if (const auto* rectangular = dynamic_cast<const MvRectJoint*>(actual)) {
      EXPECT_EQ(rectangular->dimension.GetHeight(), joint.size) << where << " joint " << joint.index;
      EXPECT_EQ(rectangular->dimension.GetWidth(), joint.width) << where << " joint " << joint.index;
    } else if (const auto* flatOval = dynamic_cast<const MvFlatOvalJoint*>(actual)) {
      EXPECT_EQ(flatOval->dimension.GetHeight(), joint.size) << where << " joint " << joint.index;
      EXPECT_EQ(flatOval->dimension.GetWidth(), joint.width) << where << " joint " << joint.index;
    } else if (const auto* circular = dynamic_cast<const MvCircJoint*>(actual)) {
      // A circular section gives its diameter as its width; the row's own width field is not
      // looked at for such a joint.
      EXPECT_EQ(circular->dimension.GetWidth(), joint.size) << where << " joint " << joint.index;
    } else {
      // A joint without a section of its own (a joker joint): the row gives it size 0.
      EXPECT_EQ(joint.size, 0) << where << " joint " << joint.index;
    }
    EXPECT_NEAR(actual->situation.origin.distanceTo(joint.origin), 0, 1e-9) << where << " joint " << joint.index;
    // For unit vectors the length of the difference is close to the angle between them in radians,
    // so one number covers both a turned and a reversed axis; a reversed one gives 2.
    EXPECT_NEAR((actual->situation.xAxis - joint.xAxis).length(), 0, 1e-9) << where << " joint " << joint.index;
    EXPECT_NEAR((actual->situation.yAxis - joint.yAxis).length(), 0, 1e-9) << where << " joint " << joint.index;
  }
}

TEST_P(ProductKit, IsMadeByNameUnderItsRegisteredParent) {
  const Row& row = GetParam();
  std::unique_ptr<MvProduct> product(MvProduct::Create(row.className));
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->GetClassName(), row.className);
  // Checked fatally because the next line reads the parent's name through this pointer.
  ASSERT_NE(product->IsA()->GetParent(), nullptr);
  EXPECT_EQ(product->IsA()->GetParent()->GetName(), row.parent);
  EXPECT_TRUE(product->IsKindOf(MvObjectClass::Get(row.parent)));
  if (row.notA != nullptr) {
    EXPECT_FALSE(product->IsKindOf(MvObjectClass::Get(row.notA)));
  }
  // This check backs the unchecked static_cast to VProduct in DwgRecord and FileRecord.
  auto* catalogue = dynamic_cast<VProduct*>(product.get());
  ASSERT_NE(catalogue, nullptr);
  // Two kinds of rows expect a class that is not concrete: an abstract base, and an older class
  // read as another one.
  EXPECT_EQ(catalogue->IsConcrete(), !row.abstract && row.readAs == nullptr);
}

TEST_P(ProductKit, PublishesItsParametersAndPlacesItsJoints) {
  const Row& row = GetParam();
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(PublishedNames(*product), row.names);
  EXPECT_EQ(Params(*product), row.params);
  MvJointSizeMap sizes;
  EXPECT_EQ(product->GetJointSizeMap(sizes), row.hasSizeMap);
  // Compared even when the row expects no size map; the map must then still equal the row's, which
  // is empty unless the row fills it.
  EXPECT_EQ(sizes, row.sizes);
  ExpectJoints(*product, row.joints, "after the sample");
}

// The file filer's bytes of the product's record, or of its product part only.
std::string FileRecord(MvProduct& product, bool productPartOnly = false) {
  aerodux::test::TempDir dir;
  const std::string path = (dir / "record.bin").string();
  {
    // The filer lives in its own block, so it is closed and destroyed before the file is read
    // back.
    MvFileFiler out;
    EXPECT_EQ(out.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    if (productPartOnly) {
      static_cast<VProduct&>(product).VProduct::OutFields(&out);
    } else {
      product.OutFields(&out);
    }
    out.Close();
    // Asked after Close, so the check covers the whole of the writing and not just the items.
    EXPECT_EQ(out.Status(), MvDef::eOk);
  }
  return aerodux::test::ReadFileBytes(path);
}

// Takes the sample by three routes, a clone, a DWG record and a disk file, and compares each
// result with the same row. Both records are also written out again as DWG bytes.
TEST_P(ProductKit, ItsRecordTripsThroughTheFilers) {
  const Row& row = GetParam();
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);

  std::unique_ptr<MvObject> copy(product->Clone());
  // Only a view of the clone; copy keeps the ownership.
  auto* copied = dynamic_cast<MvProduct*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(Params(*copied), row.params);
  ExpectJoints(*copied, row.joints, "copy");

  const std::string bytes = DwgRecord(*product);
  std::unique_ptr<MvProduct> read = ReadDwgRecord(row.className, bytes);
  EXPECT_EQ(Params(*read), row.params);
  ExpectJoints(*read, row.joints, "DWG record");
  // Comparing bytes catches a filed value that neither the parameters nor the joints show.
  EXPECT_EQ(DwgRecord(*read), bytes) << "written back identical";

  aerodux::test::TempDir dir("kit");
  const std::string path = (dir / "record.bin").string();
  aerodux::test::WriteFileBytes(path, FileRecord(*product));
  MvFileFiler in;
  ASSERT_EQ(in.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  std::unique_ptr<MvProduct> filed(MvProduct::Create(row.className));
  filed->InFields(&in);
  EXPECT_EQ(in.Status(), MvDef::eOk);
  // Leftover bytes would mean that reader and writer disagree on the items even if the values read
  // so far look right.
  EXPECT_TRUE(in.AtEnd()) << "the whole record read";
  EXPECT_EQ(Params(*filed), row.params);
  ExpectJoints(*filed, row.joints, "file record");
  // Written through the DWG filer on purpose of comparison: the product from the file must give
  // the same bytes as the original, so both routes are held to one reference.
  EXPECT_EQ(DwgRecord(*filed), bytes);
}

// The settings a record must not depend on, each set for one pass and put back: the
// user's measure unit, the distance tolerance and the proportion table.
class KitSettings {
 public:
  KitSettings(const char* unit, double tolerance, MvProportions* table)
      : unit(MvRegUnits::Unit("measure")), tolerance(MvGe::distanceTolerance), table(MvProduct::pProportions) {
    // Here the names mean the parameters, which hide the members of the same name. The members
    // already hold the old values, as the initialisers run before this body.
    MvRegUnits::SetMeasureUnit(unit);
    MvGe::distanceTolerance = tolerance;
    MvProduct::pProportions = table;
  }
  // A copy would put the settings back a second time, possibly after others had been set, so
  // copying is ruled out.
  KitSettings(const KitSettings&) = delete;
  KitSettings& operator=(const KitSettings&) = delete;
  ~KitSettings() {
    // Here the names mean the members, that is the saved values. The unit is held as a string of
    // its own, so it does not depend on storage that setting the unit may change.
    MvRegUnits::SetMeasureUnit(unit.c_str());
    MvGe::distanceTolerance = tolerance;
    MvProduct::pProportions = table;
  }

 private:
  std::string unit;
  double tolerance;
  MvProportions* table;
};

TEST_P(ProductKit, ItsRecordDoesNotDependOnUnitsToleranceOrTable) {
  const Row& row = GetParam();
  // The reference bytes are made before any setting is changed, under the fixture's null table and
  // the unit in force.
  const std::string bytes = DwgRecord(*Sampled());
  // Declared ahead of the settings list, which keeps a pointer to it.
  MvProportions danish("DK");
  const double tolerance = MvGe::distanceTolerance;
  const struct {
    const char* name;
    const char* unit;
    double tolerance;
    MvProportions* table;
  } settings[] = {
      {"inch", "inch", tolerance, nullptr},
      {"coarse tolerance", "mm", 5.0, nullptr},
      {"fine tolerance", "mm", 1e-9, nullptr},
      {"the module's table", "mm", tolerance, &MvProportions::Instance()},
      {"a Danish table", "mm", tolerance, &danish},
  };
  for (const auto& setting : settings) {
    // A row whose defaults follow the unit would rightly differ from the reference in inches, so
    // only the passes in mm are run for it.
    if (row.unitDefaults && std::string(setting.unit) != "mm") continue;
    // Lives for one pass of the loop, so its destructor puts the old settings back before the next
    // pass saves them again.
    KitSettings scoped(setting.unit, setting.tolerance, setting.table);
    std::unique_ptr<MvProduct> product = Sampled();
    EXPECT_EQ(DwgRecord(*product), bytes) << setting.name;
    // Reads the reference bytes, not those just written, so reading under the setting is tested
    // separately from writing under it.
    std::unique_ptr<MvProduct> read = ReadDwgRecord(row.className, bytes);
    EXPECT_EQ(DwgRecord(*read), bytes) << setting.name;
    // Compares the two products with each other under the same setting, not with the row's
    // parameters.
    EXPECT_EQ(Params(*read), Params(*product)) << setting.name;
  }
  // The fixture set the table to null before the test, so null is the value each pass must leave
  // behind.
  EXPECT_EQ(MvProduct::pProportions, nullptr) << "put back";
  EXPECT_EQ(MvGe::distanceTolerance, tolerance);
}

// Joins a generated product part of the old version to the row's class items and reads the whole.
// A row without old records passes with nothing checked.
TEST_P(ProductKit, ReadsItsOlderRecords) {
  const Row& row = GetParam();
  for (const OldRecord& old : row.oldRecords) {
    const std::string where = "version " + std::to_string(old.version);
    AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
    MvAcDwgFiler adapter(&out);
    WriteProductPrefix(adapter, old.version, old.filedJoints);
    // The joined string is a temporary that lives until the end of this statement, long enough for
    // the view passed to the reader.
    std::unique_ptr<MvProduct> read = ReadDwgRecord(row.className, out.bytes() + old.classItems);
    // The product must keep the version of the record it was read from.
    EXPECT_EQ(read->version, old.version) << where;
    EXPECT_EQ(Params(*read), old.params) << where;
    ExpectJoints(*read, old.joints, where);
  }
}

TEST_P(ProductKit, TheBodyEntryFindsItsBuilder) {
  const Row& row = GetParam();
  if (row.body == kBodyUnchecked) GTEST_SKIP() << "the row names no body builder";
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  const MvBodyDispatchRow* dispatch = MvBodyDispatch::Find(*product);
  // A class without a table row counts as kNoBody. A kOwnBody row expects the same answer, since
  // its body is made before the table is asked: body 12 needs position 12, while body -1 needs 0.
  EXPECT_EQ(dispatch ? dispatch->position : kNoBody, row.body == kOwnBody ? kNoBody : row.body);
  // A position whose family's builders are not there yet builds nothing; once they are,
  // the row's sample must give a body.
  const bool built =
      row.body == kOwnBody || (dispatch != nullptr && dispatch->branch != nullptr && !row.bodyRefused);
  MvAcisModeler modeler;
  // The return value and the body must agree: a refusal has to leave a null body, a success must
  // not.
  EXPECT_EQ(modeler.MakeBodyByClass(product.get(), true, false, false), built);
  EXPECT_EQ(modeler.GetBody().isNull(), !built);
}

TEST_P(ProductKit, ItsOwnItemsFollowTheProductPart) {
  const Row& row = GetParam();
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  // Holds only if the product part comes first and the class adds nothing but the row's items, in
  // order. A class with a single double has a record 9 bytes longer than its product part.
  EXPECT_EQ(DwgRecord(*product), DwgRecord(*product, true) + row.classItems);
}

TEST_P(ProductKit, ItsOwnItemsThroughTheFileFiler) {
  const Row& row = GetParam();
  if (row.fileItems.empty()) GTEST_SKIP() << "the row gives no file-filer items";
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  // The file filer writes doubles without tags, so these items differ from classItems even for the
  // same values.
  EXPECT_EQ(FileRecord(*product), FileRecord(*product, true) + row.fileItems);
}

TEST_P(ProductKit, ARecordCutInsideItsOwnItemsIsRefused) {
  const Row& row = GetParam();
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  const std::string bytes = DwgRecord(*product);
  // Relies on the row's items being the tail of the record, which ItsOwnItemsFollowTheProductPart
  // checks.
  const std::size_t prefix = bytes.size() - row.classItems.size();
  // The first cut keeps the whole product part and none of the class's items, the last drops a
  // single byte. One double of 9 bytes gives nine cuts; a class without items gives none, and the
  // test passes.
  for (std::size_t cut = prefix; cut < bytes.size(); ++cut) {
    const std::string_view part(bytes.data(), cut);
    AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, part);
    MvAcDwgFiler adapter(&in);
    std::unique_ptr<MvProduct> read(MvProduct::Create(row.className));
    try {
      // The read must throw; coming back normally counts as a failure, reported on the next line.
      read->InFields(&adapter);
      ADD_FAILURE() << "read whole although cut at " << cut;
    } catch (const MvDef::ErrorStatus& status) {
      EXPECT_EQ(status, MvDef::eRecordRefused) << "cut at " << cut;
    }
  }
}

TEST_P(ProductKit, ALiningShrinksThePrintedSizes) {
  const Row& row = GetParam();
  if (!row.lining) GTEST_SKIP() << "the row gives no lined names";
  ASSERT_EQ(MvRegUnits::GetCountryName(), "SE") << "the names are written for the program's installation";
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  product->model = row.lining->model;
  product->insulation = std::make_unique<MvInsulation>();
  // One layer of 25 takes 50 off a size, 25 on either side, so a size of 400 that loses the
  // allowance prints as 350.
  product->insulation->AddSingleLayerSegment(25, false, false);
  // The name is taken from a product read back, so the lining has to survive the record before it
  // can affect the name.
  std::unique_ptr<MvProduct> read = ReadDwgRecord(row.className, DwgRecord(*product));
  EXPECT_EQ(read->GetDimensionName(), row.lining->linedName) << "read back";
  read->SetDefaultData();
  EXPECT_EQ(read->GetDimensionName(), row.lining->afterDefaults) << "after SetDefaultData";
}

TEST_P(ProductKit, TheCoreMovesAFlangedEndOfAProductThatIsNotBreakable) {
  const Row& row = GetParam();
  if (row.flangeMove == kFlangeMoveUnchecked) GTEST_SKIP() << "the row does not check the flange move";
  // Needed before front(), which is undefined for an empty vector.
  ASSERT_FALSE(row.joints.empty());
  const Joint& expected = row.joints.front();
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  ASSERT_TRUE(product->joints.Replace(expected.index, new VFlatOvalFlanged));
  // Set after the sample was made without a table, so the table takes part only in the joint
  // update below.
  KitSettings scoped("mm", MvGe::distanceTolerance, &MvProportions::Instance());
  product->UpdateJointStructure();
  const MvJoint* flanged = std::as_const(product->joints)[static_cast<unsigned>(expected.index)];
  ASSERT_NE(flanged, nullptr);
  // Made a unit vector so that the move is a plain distance: an origin of (-500, 0, 0) facing -x
  // with a move of 82.55 is expected at (-582.55, 0, 0).
  const AcGePoint3d out = expected.origin + expected.xAxis.normal() * row.flangeMove;
  EXPECT_NEAR(flanged->situation.origin.distanceTo(out), 0, 1e-9) << "at " << flanged->situation.origin.x;
}

}  // namespace

void ExpectDimensionNamesInEveryCountry(const std::string& suite, const std::vector<Row>& rows) {
  // The set drops repeated countries, so one child process is run for each, however many rows name
  // it.
  std::set<std::string> countries;
  for (const Row& row : rows)
    for (const DimensionName& name : row.dimensionNames) countries.insert(name.country);
  for (const std::string& country : countries) {
    std::string output;
    // Not fatal, so one failing country does not stop the others; the child's output is shown with
    // the failure.
    EXPECT_TRUE(aerodux::test::RunInCountry(suite, country, &output)) << country << "\n" << output;
  }
}

void ExpectDimensionNames(const std::vector<Row>& rows) {
  // Called here because this function runs outside the ProductKit fixture, which otherwise builds
  // the classes.
  MvBuildAllClasses();
  const std::string country = MvRegUnits::GetCountryName();
  int checked = 0;
  for (const Row& row : rows) {
    for (const DimensionName& name : row.dimensionNames) {
      // One side is a std::string, so the text is compared and not the pointers.
      if (name.country != country) continue;
      std::unique_ptr<MvProduct> product(MvProduct::Create(row.className));
      ASSERT_NE(product, nullptr) << row.className;
      SetSample(*product, row);
      product->SetProductCodePattern(name.model, name.pattern);
      product->model = name.model;
      EXPECT_EQ(product->GetDimensionName(), name.expected) << row.className << " " << name.model;
      ++checked;
    }
  }
  // Without this check a country that no row names, or a misspelled one, would pass with nothing
  // compared.
  EXPECT_GT(checked, 0) << "no names for " << country;
}

// Every body the dispatch builds for the sample is closed and encloses a volume at the
// resolutions drawings use, not only at the one above. (At 24 facets the modeler still
// refuses the circular-rectangular tap section's second tap.)
TEST_P(ProductKit, ItsBodyIsClosedAtEachResolution) {
  const Row& row = GetParam();
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  const MvBodyDispatchRow* dispatch = MvBodyDispatch::Find(*product);
  if (row.body == kOwnBody || !dispatch || !dispatch->branch || row.bodyRefused)
    GTEST_SKIP() << "the dispatch builds no body for the row";
  for (int facets : {8, 12, 16, 32}) {
    MvAcisModeler modeler;
    ASSERT_TRUE(modeler.SetResolution(facets));
    // Declared outside the macro and false to begin with, so a build that throws is also counted
    // as not built.
    bool built = false;
    EXPECT_NO_THROW(built = modeler.MakeBodyByClass(product.get(), true, false, false)) << facets;
    EXPECT_TRUE(built) << facets;
    EXPECT_TRUE(modeler.GetBody().isValid()) << facets;
    EXPECT_GT(modeler.GetBody().volume(), 0) << facets;
  }
}

// Every body the dispatch builds for the sample, in each mode an entity is drawn in
// (plain, insulated, hollow shell, insulated hollow shell, with 25 mm of external
// insulation), is closed, faces outward (its enclosed volume is positive) and is near the
// solid it facets at every resolution drawings use. Near: against the same body at the
// finest of them, no more than a little larger, and no smaller than an inscribed polygon's
// share of its circle at the resolution (the round parts lose at most that). A shell is its
// outer body less a void whose round parts lose that share too, so it may come out larger
// by the rest of what the void takes away, and smaller by all of it. A body that cuts a
// round part away may come out larger by what its faceted cut misses. (The finest body
// loses its own share, under 1 % at 32 facets, which the bounds' 5 % take in.) The table
// is long, so each family's program runs it apart, in shards (kit.cmake).
TEST_P(ProductKit, EveryModeBuildsAClosedOutwardBodyAtEveryResolution) {
  const Row& row = GetParam();
  std::unique_ptr<MvProduct> product = Sampled();
  ASSERT_NE(product, nullptr);
  const MvBodyDispatchRow* dispatch = MvBodyDispatch::Find(*product);
  if (row.body == kOwnBody || !dispatch || !dispatch->branch || row.bodyRefused)
    GTEST_SKIP() << "the dispatch builds no body for the row";
  product->insulation = std::make_unique<MvInsulation>();
  // Added before the loop over the modes, so the plain and shell modes run on an insulated product
  // too.
  product->insulation->AddSingleLayerSegment(25, true, true);
  constexpr int kResolutions[] = {4, 5, 8, 12, 16, 24, 32};
  // Index of the last entry, 32 facets; its volume stands in for the ideal one below.
  constexpr std::size_t kFinest = std::size(kResolutions) - 1;
  // Each mode's volume at each resolution, 0 where it was not built.
  std::map<int, std::array<double, std::size(kResolutions)>> volumes;
  // The order matters: a shell mode looks up the volume of its outer mode, which must already be
  // filled in. For the plain and insulated modes the outer body is the body itself.
  for (auto [mode, outerMode] : {std::pair{MvAcisModeler::kPlain, MvAcisModeler::kPlain},
                                 std::pair{MvAcisModeler::kInsulated, MvAcisModeler::kInsulated},
                                 std::pair{MvAcisModeler::kShell, MvAcisModeler::kPlain},
                                 std::pair{MvAcisModeler::kInsulatedShell, MvAcisModeler::kInsulated}}) {
    // The reference stays valid when later modes are added, as std::map does not move its
    // elements.
    auto& volume = volumes[mode];
    for (std::size_t i = 0; i < std::size(kResolutions); ++i) {
      const int facets = kResolutions[i];
      MvAcisModeler modeler;
      EXPECT_TRUE(modeler.SetResolution(facets));
      bool built = false;
      EXPECT_NO_THROW(built = modeler.MakeProductBody(product.get(), mode, 0, false, false))
          << "mode " << mode << " at " << facets << " facets";
      const AModeler::Body& body = modeler.GetBody();
      EXPECT_TRUE(built) << "mode " << mode << " at " << facets << " facets";
      EXPECT_TRUE(!built || body.isValid()) << "mode " << mode << " at " << facets << " facets: not closed";
      volume[i] = built ? body.volume() : 0.0;
    }
    const double ideal = volume[kFinest];
    ASSERT_GT(ideal, 0) << "mode " << mode << " at " << kResolutions[kFinest] << " facets";
    // What a shell's void takes out of its outer body (nothing for the other modes).
    const double outer = volumes[outerMode][kFinest];
    const double voided = outer - ideal;
    for (std::size_t i = 0; i < kFinest; ++i) {
      const int facets = kResolutions[i];
      // A body that was not built has already been reported above, and its 0 would only add
      // misleading failures.
      if (volume[i] == 0) continue;
      // Area of a regular polygon over that of its circumscribed circle: about 0.637 for 4 facets,
      // 0.900 for 8 and 0.994 for 32.
      const double inscribed = facets / (2 * kPi) * std::sin(2 * kPi / facets);
      // A body that cuts a round part away keeps what the faceted cut misses: the part cut
      // is faceted across its own section and along the section it meets, each keeping no
      // less than the inscribed share, and it is no larger than the body it is cut from.
      const double cutKept = row.cutsRoundParts ? ideal * (1 / (inscribed * inscribed) - 1) : 0;
      // At 8 facets a plain body of ideal volume 100 must exceed about 85.5. A shell of 40 in an
      // outer body of 100 has a void of 60 and must exceed 0.95 * (90 - 60), about 28.5.
      EXPECT_GT(volume[i], 0.95 * (inscribed * outer - voided)) << "mode " << mode << " at " << facets << " facets";
      // The same plain body must stay below 105, or about 129.5 if it cuts round parts, and the
      // same shell below 1.05 * (40 + 0.1 * 60), about 48.3.
      EXPECT_LT(volume[i], 1.05 * (ideal + cutKept + (1 - inscribed) * voided))
          << "mode " << mode << " at " << facets << " facets";
    }
  }
  // The row's further insulations and shapes: each body built, closed and outward.
  std::vector<std::function<void(MvProduct&)>> shapes = {[](MvProduct&) {}};
  // The shape that does nothing stays first, so shape 0 in a failure message is the plain sample
  // and shape 1 is the first of the row's own.
  shapes.insert(shapes.end(), row.bodyShapes.begin(), row.bodyShapes.end());
  // Without thicknesses the loop does not run at all, even if the row gives shapes. Two
  // thicknesses and one extra shape give 2 * 2 * 4 * 2 = 32 bodies.
  for (std::size_t s = 0; s < shapes.size() && !row.bodyInsulations.empty(); ++s) {
    // A new sample for each shape, so that the changes of one do not carry over to the next.
    std::unique_ptr<MvProduct> shaped = Sampled();
    shapes[s](*shaped);
    for (double thickness : row.bodyInsulations) {
      // Replaces the insulation of the previous thickness; adding to it would pile the layers up.
      shaped->insulation = std::make_unique<MvInsulation>();
      shaped->insulation->AddSingleLayerSegment(thickness, true, true);
      for (int mode : {MvAcisModeler::kPlain, MvAcisModeler::kInsulated, MvAcisModeler::kShell,
                       MvAcisModeler::kInsulatedShell})
        for (int facets : {8, 12}) {
          MvAcisModeler modeler;
          EXPECT_TRUE(modeler.SetResolution(facets));
          bool built = false;
          EXPECT_NO_THROW(built = modeler.MakeProductBody(shaped.get(), mode, 0, false, false));
          const AModeler::Body& body = modeler.GetBody();
          // The chain stops at the first false part, so the body is not asked for its volume
          // unless it was built and is valid.
          EXPECT_TRUE(built && body.isValid() && body.volume() > 0)
              << "refusal " << modeler.refusal << ", shape " << s << ", " << thickness << " mm, mode " << mode << " at " << facets << " facets";
        }
    }
  }
}

// The suite is instantiated by each family's rows file.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ProductKit);

}  // namespace kit
