// The conversion of legacy circular tees and saddles: read from a drawing record, a
// legacy tee becomes a current tee with its measures renamed, its base record kept and
// its class name written from then on. Local classes stand in for the product classes
// under the registered names.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>

#include "HostTestSupport.h"
#include "host/MvAcConvertLegacyProduct.h"
#include "filing/MvFiler.h"
#include "host/MvAcProductInterface.h"
#include "object/ExchangeMap.h"

// Out of the anonymous namespace: the class family defines members that not every
// class uses.
namespace legacytest {

// A product publishing the named parameters (all 0 at first, unless given).
class ParameterProduct : public MvProduct {
 public:
  // The names become the keys of a sorted map, so the order in which they are listed here has no
  // effect on the order of filing. The joints get the indices 0 to hardJoints - 1.
  ParameterProduct(std::initializer_list<const char*> names, int hardJoints) {
    for (const char* name : names) values[name] = 0.0;
    for (int i = 0; i < hardJoints; ++i) joints.Insert(new VCircFemale, i);
  }
  // Keeps the map as it was passed in, so a test can see what the conversion supplied as well as
  // what the product made of it.
  void SetData(const DataMap& data) override {
    received = data;
    MvProduct::SetData(data);
  }
  // The values follow the base fields without their names, in the key order of the map. InFields
  // walks the same map, so writer and reader need the same set of names.
  void OutFields(MvFiler* filer) override {
    MvProduct::OutFields(filer);
    for (const auto& [name, value] : values) filer->WriteItem(value);
  }
  void InFields(MvFiler* filer) override {
    MvProduct::InFields(filer);
    for (auto& [name, value] : values) {
      // A record that ends too early is refused by an exception, since this method has no status
      // to return.
      if (filer->ReadItem(&value) != MvDef::eOk) throw MvDef::eRecordRefused;
    }
  }
  std::map<std::string, double> values;
  DataMap received;  // the map of the last SetData

 protected:
  // Publishes each value by its address. The elements of a std::map do not move, so the addresses
  // hold as long as no key is removed.
  void Exchange(ExchangeMap* map) override {
    MvProduct::Exchange(map);
    for (auto& [name, value] : values) AddExchangeItem(map, name, &value);
  }
};

// Has three hard joints where the current tee is built with two, so the conversion has to add one.
class LegacyTee : public ParameterProduct {
  MV_DECLARE_CLASS(LegacyTee)
  LegacyTee() : ParameterProduct({"diameter1", "diameter3", "length", "length2"}, 3) {}
  // Counts the destruction of derived legacy tees as well, which the test of a refused record
  // depends on.
  ~LegacyTee() override { ++destroyed; }
  static inline int destroyed = 0;  // legacy tees destroyed so far
};
// A legacy tee that holds, once read, more connections than any writer files, so that
// its base record cannot be copied.
class UncopyableLegacyTee : public LegacyTee {
  MV_DECLARE_CLASS(UncopyableLegacyTee)
  void InFields(MvFiler* filer) override {
    // The record itself is read in full first, so the failure comes from the conversion and not
    // from the reading.
    LegacyTee::InFields(filer);
    // The loop includes its upper bound and so appends kMaxConnections + 1 connections, one over
    // the limit.
    for (int i = 0; i <= MvProduct::kMaxConnections; ++i) connections.Append(new MvProductConnection);
  }
};
class CurrentTee : public ParameterProduct {
  MV_DECLARE_CLASS(CurrentTee)
  CurrentTee()
      : ParameterProduct({"diameter1", "diameter2", "diameter3", "length", "length3", "length4", "bootAngle",
                          "angle", "length2"},
                         2) {
    values["length2"] = 55;  // a constructor value the table does not name
  }
};
class LegacySaddle : public ParameterProduct {
  MV_DECLARE_CLASS(LegacySaddle)
  LegacySaddle() : ParameterProduct({"diameter", "diameter3", "length3"}, 2) {}
};
// Adds nothing to its parent; it is there to show that the conversion goes by ancestry and not by
// the exact class.
class SpecialLegacySaddle : public LegacySaddle {
  MV_DECLARE_CLASS(SpecialLegacySaddle)
};
class CurrentSaddle : public ParameterProduct {
  MV_DECLARE_CLASS(CurrentSaddle)
  CurrentSaddle() : ParameterProduct({"diameter", "diameter3", "length3", "angle"}, 2) {}
};

// The last argument names the registered parent. Through it the uncopyable tee and the special
// saddle count as kinds of the legacy classes.
MV_DEFINE_CLASS(LegacyTee, "VCircTee45", "MvProduct")
MV_DEFINE_CLASS(CurrentTee, "VCircTee", "MvProduct")
MV_DEFINE_CLASS(UncopyableLegacyTee, "VCircTee45Uncopyable", "VCircTee45")
MV_DEFINE_CLASS(LegacySaddle, "VCircSaddle45", "MvProduct")
MV_DEFINE_CLASS(SpecialLegacySaddle, "VCircSaddle45Special", "VCircSaddle45")
MV_DEFINE_CLASS(CurrentSaddle, "VCircSaddle", "MvProduct")

}  // namespace legacytest

namespace {

using namespace legacytest;

class LegacyConversion : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    hosttest::RegisterClasses();
    LegacyTee::ClassInit();
    UncopyableLegacyTee::ClassInit();
    CurrentTee::ClassInit();
    LegacySaddle::ClassInit();
    SpecialLegacySaddle::ClassInit();
    CurrentSaddle::ClassInit();
    // Comes last, when all the classes that it has to link by their parents' names have been
    // initialised.
    MvObjectClass::BuildHierarchy();
  }
};

TEST_F(LegacyConversion, ALegacyTeeRecordReadsAsACurrentTeeAndIsWrittenUnderItsName) {
  LegacyTee legacy;
  legacy.values["length"] = 300;
  legacy.values["diameter1"] = 100;
  legacy.values["diameter3"] = 80;
  legacy.values["length2"] = 120;
  legacy.situation = MvSituation(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  legacy.handle.text = "2A";
  auto* connection = new MvProductConnection;
  // Joint 2 exists on the legacy tee but not on a newly built current tee, whose indices are 0 and
  // 1. The connection makes sense after the conversion only because the third joint is added.
  connection->jointIndex = 2;
  connection->otherJointIndex = 1;
  connection->otherHandle.text = "3B";
  legacy.connections.Append(connection);
  const std::string record = hosttest::RecordBytes(&legacy, L"VCircTee45");
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, record);
  MvProductId id;
  // The name in the record selects the legacy class, which reads the data. The product is
  // converted before it goes into the table, so the id leads straight to a current tee.
  ASSERT_EQ(MvAcProductInterface::DwgInFields(&in, id), Acad::eOk);
  auto* tee = dynamic_cast<CurrentTee*>(MvAcProductInterface::productTable.GetProduct(id));
  ASSERT_NE(tee, nullptr);
  // Traced from the values above: the diameter1 of 100 also fills diameter2, and length4 comes to
  // 100 too; diameter3 stays 80 and length 300. The legacy length2 of 120 arrives as length3. The
  // angle becomes 45 degrees and bootAngle 0, neither of which the legacy tee has.
  EXPECT_EQ(tee->received.at("length4"), 100);
  EXPECT_EQ(tee->received.at("diameter2"), 100);
  EXPECT_EQ(tee->received.at("diameter1"), 100);
  EXPECT_EQ(tee->received.at("diameter3"), 80);
  EXPECT_EQ(tee->received.at("length"), 300);
  EXPECT_EQ(tee->received.at("length3"), 120);
  EXPECT_EQ(tee->received.at("bootAngle"), 0);
  EXPECT_DOUBLE_EQ(tee->received.at("angle"), std::numbers::pi / 4);
  // Both classes have a length2 with different meanings, so the legacy 120 must not land here.
  EXPECT_EQ(tee->received.at("length2"), 55) << "what the table does not name keeps the constructor's value";
  EXPECT_EQ(tee->handle.text, "2A");
  EXPECT_EQ(tee->situation.origin, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(tee->situation.xAxis, AcGeVector3d(0, 1, 0));
  ASSERT_EQ(tee->connections.size(), 1);
  EXPECT_EQ(tee->connections.GetAt(0)->jointIndex, 2);
  EXPECT_EQ(tee->connections.GetAt(0)->otherHandle.text, "3B");
  EXPECT_EQ(tee->joints.NumberOfHardJoints(), 3) << "as many hard joints as the legacy tee";

  // Makes this product the current one of the table, which is the one DwgOutFields writes.
  ASSERT_TRUE(MvAcProductInterface::SeekProduct(id));
  AcDbDwgByteFiler saved(AcDb::kFileFiler, nullptr);
  ASSERT_EQ(MvAcProductInterface::DwgOutFields(&saved), Acad::eOk);
  AcDbDwgByteFiler savedIn(AcDb::kFileFiler, nullptr, saved.bytes());
  std::wstring className;
  // The class name is the first item of a product record, so reading one string is enough.
  savedIn.readString(className);
  EXPECT_EQ(className, L"VCircTee");
  // The table is shared by all tests and owns the tee, so the product is removed from it here.
  MvAcProductInterface::DeleteProduct(id);
}

TEST_F(LegacyConversion, SubclassesOfALegacyClassConvertAndCurrentClassesPass) {
  auto* special = new SpecialLegacySaddle;
  special->values["diameter"] = 200;
  special->values["length3"] = 40;
  // The converter takes over the legacy product and deletes it, so the test keeps just the result.
  // A product that needs no conversion comes back as the same pointer, as the current tee below
  // shows.
  std::unique_ptr<MvProduct> converted(MvAcConvertLegacyProduct(special));
  auto* saddle = dynamic_cast<CurrentSaddle*>(converted.get());
  ASSERT_NE(saddle, nullptr);
  // Compares the exact class, since the cast above would also accept a subclass.
  EXPECT_EQ(saddle->IsA(), CurrentSaddle::Desc()) << "a plain current saddle";
  EXPECT_EQ(saddle->received.at("diameter"), 200);
  EXPECT_EQ(saddle->received.at("length3"), 40);
  EXPECT_DOUBLE_EQ(saddle->received.at("angle"), std::numbers::pi / 4);

  auto* current = new CurrentTee;
  std::unique_ptr<MvProduct> same(MvAcConvertLegacyProduct(current));
  EXPECT_EQ(same.get(), current);
  EXPECT_EQ(MvAcConvertLegacyProduct(nullptr), nullptr);
}

TEST_F(LegacyConversion, ABaseRecordThatCannotBeCopiedThrowsAndTheLegacyProductIsGone) {
  // More connections than a reader accepts: the base record cannot be written.
  auto* legacy = new LegacyTee;
  for (int i = 0; i <= MvProduct::kMaxConnections; ++i) legacy->connections.Append(new MvProductConnection);
  // The counter runs on through the tests, so the difference is what counts.
  const int destroyed = LegacyTee::destroyed;
  // The legacy product is deleted on this path too, so the pointer must not be used or deleted
  // after the call.
  EXPECT_THROW(MvAcConvertLegacyProduct(legacy), MvDef::ErrorStatus);
  EXPECT_EQ(LegacyTee::destroyed - destroyed, 1) << "deleted once";
}

TEST_F(LegacyConversion, AReadLegacyProductThatCannotBeConvertedRefusesItsRecord) {
  LegacyTee written;
  // An ordinary legacy tee is filed under the name of the uncopyable class. The record is
  // therefore well formed, and the reader builds the class that cannot be converted.
  const std::string record = hosttest::RecordBytes(&written, L"VCircTee45Uncopyable");
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, record);
  MvProductId id;
  const MvProductId last = MvAcProductInterface::productTable.GetLastId();
  const int destroyed = LegacyTee::destroyed;
  EXPECT_EQ(MvAcProductInterface::DwgInFields(&in, id), MvAcProductInterface::kRecordRefused);
  // The tee that was written is still alive here, so the one destruction is that of the product
  // read.
  EXPECT_EQ(LegacyTee::destroyed - destroyed, 1) << "the product read is deleted once";
  EXPECT_TRUE(id.IsNull());
  EXPECT_EQ(MvAcProductInterface::productTable.GetLastId(), last) << "nothing is added to the table";
}

}  // namespace
