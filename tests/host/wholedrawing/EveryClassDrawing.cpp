/*
 * Registers the classes and fills a database with linked objects for whole-drawing tests.
 * Registration comes first, because products are then created by class name. Products are appended
 * before the text controllers, which refer to them through the ids gathered on the way. The same
 * list's size numbers the products, so their identities are equal in every run.
 */
#include "host/wholedrawing/EveryClassDrawing.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "arx/AcDbPolyline.h"
#include "dataproduct/DynamicGeometryTestSupport.h"
#include "dyngeom/DynamicGeometryDictionary.h"
#include "dyngeom/DynamicGeometryLeaf.h"
#include "host/MvAcBlockActivator.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcSpace.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"
#include "room_text/SpaceTestSupport.h"
#include "support/ModuleClasses.h"
#include "support/ProductEntities.h"

namespace aerodux::test {
namespace {

// Products of each family, equipment and terminals among them.
const char* const kProductClasses[] = {"VRectStraight",  "VRectBend",          "VRectReducer", "VCircStraight",
                                       "VCircBend",      "VCircXTee45",        "VFlatOvalStraight",
                                       "VFlatOvalBend",  "VFlatOvalCircEccTrans", "VCircNozzleTube",
                                       "VRadiator",      "VCoil"};

// Callers each pass a different y, so no two of these lines coincide.
AcDbObjectId Polyline(AcDbDatabase& db, double y) {
  auto* line = new AcDbPolyline(2);
  line->addVertexAt(0, AcGePoint2d(0, y));
  line->addVertexAt(1, AcGePoint2d(500, y));
  return Append(db, line);
}

// The controller becomes a persistent reactor of the objects it names, as the text
// builders make it.
void Attach(const AcDbObjectId& controller, const std::vector<AcDbObjectId>& named) {
  for (const AcDbObjectId& id : named) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->addPersistentReactor(controller);
    object->close();
  }
}

// The product with the identity the host would give it when it reads it (a product
// without one gets a new one at every read), the n-th of the drawing.
MvProduct* Identified(MvProduct* product, size_t n) {
  char guid[64];
  // n counts from 0: the first product ends in 000000000001, the thirteenth (n = 12) in
  // 000000000013. The text takes 38 characters and fits the buffer.
  std::snprintf(guid, sizeof guid, "{00000000-0000-0000-0000-%012zu}", n + 1);
  product->guid = guid;
  return product;
}

}  // namespace

void RegisterEveryClass() {
  aerodux::test::RegisterModuleClasses();
  MvAcBlockActivator::rxInit();
  MvAcTextController::rxInit();
  MvAcRoomTextController::rxInit();
  MvAcSpace::rxInit();
  DynamicGeometryDictionary::rxInit();
  DynamicGeometryLeaf::rxInit();
  // Runs after the rxInit calls, since it links the classes registered so far into the runtime
  // tree.
  acrxBuildClassHierarchy();
}

// Returns nothing because the ASSERT macros leave with a plain return; the ids therefore go out
// through products, which should come in empty for the numbering to start at 1.
void AppendEveryClass(AcDbDatabase& db, std::vector<AcDbObjectId>& products) {
  double x = 0;
  for (const char* name : kProductClasses) {
    MvProduct* product = MvProduct::Create(name);
    ASSERT_NE(product, nullptr) << name;
    product->situation.origin.set(x, 0, 0);
    x += 3000;
    // The size is taken before the new id is pushed, so it equals the product's zero-based
    // position.
    products.push_back(AppendProduct(db, Identified(product, products.size())));
  }
  // Two dynamic-geometry products of one definition, one of another.
  for (const char* id : {"FAN-1", "FAN-1", "FAN-2"}) {
    auto* product = new VDynamicGeometryProduct;
    DynamicGeometry::ProductInstance instance = dgtest::FanInstance(id);
    product->SetTempProductData(instance, dgtest::FanShape(), {"The maker", "Fans"}, {"Maker", "Fans"});
    ASSERT_TRUE(product->BuildProductDataFromTemp(nullptr, nullptr));
    product->UpdateJointStructure();
    // x runs on from the twelve products above (12 * 3000 = 36000), so these stand at 36000, 38000
    // and 40000, in a row of their own at y 5000.
    product->situation.origin.set(x, 5000, 0);
    x += 2000;
    products.push_back(AppendProduct(db, Identified(product, products.size())));
  }
  space_test::AppendRoom(db, space_test::NewRoom({{0, 10000}, {4000, 10000}, {4000, 13000}, {0, 13000}}, "Office"));
  space_test::AppendRoom(db, space_test::NewRoom({{5000, 10000}, {9000, 10000}, {7000, 13000}}, "Store", 300));

  auto* text = new MvAcTextController;
  text->textBlockId = Polyline(db, -1000);
  text->textIds = {Polyline(db, -1200), Polyline(db, -1400)};
  text->leaderId = Polyline(db, -1600);
  text->productIds = {products[0], products[1]};
  text->rowLines = {{Polyline(db, -1800), 1, true}};
  text->auxText1 = "first";
  AddTextControllerToDictionary(&db, text);
  // Comes after the dictionary call, as the controller needs an object id before others can hold
  // it as a reactor.
  Attach(text->objectId(), {text->textBlockId, text->textIds[0], text->textIds[1], text->leaderId, products[0],
                            products[1], text->rowLines[0].polylineId});
  text->close();
  auto* room = new MvAcRoomTextController;
  room->frameIds = {Polyline(db, -2000)};
  room->productIds = {products[2]};
  room->rowKeys = {"KEY", "OTHER"};
  AddRoomTextControllerToDictionary(&db, room);
  // The row keys are plain strings, so only the frame and the product get the reactor.
  Attach(room->objectId(), {room->frameIds[0], products[2]});
  room->close();
}

}  // namespace aerodux::test
