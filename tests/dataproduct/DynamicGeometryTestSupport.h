// What the dynamic-geometry product tests share: the classes registered with the module
// and the host, a drawing as the working database, and definitions made of a shape and
// a catalogue record.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbHostApplicationServices.h"
#include "dataproduct/MvGeomDataBox.h"
#include "dataproduct/MvGeomDataCircJoint.h"
#include "dataproduct/MvGeomDataInsertPoint.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "dyngeom/DynamicGeometryDictionary.h"
#include "dyngeom/DynamicGeometryLeaf.h"
#include "host/MvAcEntity.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"

namespace dgtest {

inline std::shared_ptr<MvGeomDataCircJoint> Joint(const char* direction, const char* sound, double x,
                                                  const char* systemClass = "") {
  auto joint = std::make_shared<MvGeomDataCircJoint>();
  joint->Position.set(x, 0, 0);
  joint->Direction.set(x < 0 ? -1 : 1, 0, 0);
  joint->Dimension = 160;
  joint->TagDirection = direction;
  joint->TagSoundType = sound;
  joint->SystemClass = systemClass;
  return joint;
}

// A box of 400 with a joint at each end, the inlet tagged ("Supply", "In") and the outlet
// ("Supply", "Out").
inline MvGeomDataShape FanShape() {
  MvGeomDataShape shape;
  shape.ID = "Fan";
  shape.ProductTypeTag = "FAN";
  shape.ControlSupport = "1";
  shape.useBreakJigText = "0";
  auto box = std::make_shared<MvGeomDataBox>();
  box->Position.set(-200, -100, -100);
  box->Size.set(400, 200, 200);
  shape.children = {box, Joint("Supply", "In", -200), Joint("Supply", "Out", 200)};
  return shape;
}

inline DynamicGeometry::ProductInstance FanInstance(const char* id = "FAN-1") {
  DynamicGeometry::ProductInstance instance;
  instance.InstanceID = id;
  instance.Names = {{"SE", "Fläkt"}, {"GB", "Fan"}};
  instance.Descriptions = {{"GB", "A fan"}};
  return instance;
}

// The object under the keys, from the named-object dictionary of the database down;
// null when an entry is missing.
inline AcDbObjectId Under(AcDbDatabase& db, const std::vector<std::wstring>& keys) {
  AcDbObjectId id = db.namedObjectsDictionaryId();
  for (const std::wstring& key : keys) {
    AcDbDictionary* dictionary = nullptr;
    if (acdbOpenObject(dictionary, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
    AcDbObjectId next;
    const bool found = dictionary->getAt(key.c_str(), next) == Acad::eOk;
    dictionary->close();
    if (!found) return AcDbObjectId::kNull;
    id = next;
  }
  return id;
}

class Drawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
    MvAcEntity::rxInit();
    DynamicGeometryDictionary::rxInit();
    DynamicGeometryLeaf::rxInit();
    acrxBuildClassHierarchy();
  }
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(db.get()); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // A product whose definition is stored in the working drawing under the keys.
  std::unique_ptr<VDynamicGeometryProduct> Stored(const MvGeomDataShape& shape,
                                                  DynamicGeometry::ProductInstance instance,
                                                  std::vector<std::string> keys = {"Maker", "Fans"},
                                                  std::vector<std::string> titles = {"The maker", "Fans"}) {
    auto product = std::make_unique<VDynamicGeometryProduct>();
    product->SetTempProductData(instance, shape, std::move(titles), std::move(keys));
    EXPECT_TRUE(product->BuildProductDataFromTemp(nullptr, nullptr));
    product->UpdateJointStructure();
    return product;
  }

  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>();
};

}  // namespace dgtest
