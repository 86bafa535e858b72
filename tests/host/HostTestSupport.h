// What the host-integration tests share: the model and host classes they register, a
// product holding every kind of data its record carries, and the record's bytes for
// comparing products field by field.
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcRxClass.h"
#include "host/MvAcBlockActivator.h"
#include "filing/MvAcDwgFiler.h"
#include "host/MvAcEntity.h"
#include "joint/MvCircJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "joint/VCircFemale.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "productmodule/TestDuct.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "support/HostRecord.h"

namespace hosttest {

inline void RegisterClasses() {
  MvObject::ClassInit();
  MvProduct::ClassInit();
  MvJoint::ClassInit();
  MvCircJoint::ClassInit();
  VCircFemale::ClassInit();
  MvInsulation::ClassInit();
  TestDuct::ClassInit();
  MvObjectClass::BuildHierarchy();
  MvAcEntity::rxInit();
  MvAcBlockActivator::rxInit();
  acrxBuildClassHierarchy();
}

// The same with the two text controllers.
inline void RegisterClassesWithTextControllers() {
  RegisterClasses();
  MvAcTextController::rxInit();
  MvAcRoomTextController::rxInit();
  acrxBuildClassHierarchy();
}

// A test duct at (x, 2, 3) along Z with its two hard joints, a soft circular joint,
// a connection to the product of otherHandle, extended data, a property map and the
// identity fields set. Owned by the caller.
inline TestDuct* NewTestProduct(double x, const std::string& otherHandle = "") {
  auto* product = new TestDuct;
  product->situation = MvSituation(AcGePoint3d(x, 2, 3), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  auto* branch = new VCircFemale;
  branch->hard = false;
  branch->situation = MvSituation(AcGePoint3d(0, 50, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0));
  branch->dimension.Set(125.0);
  product->joints.Insert(branch, 2);
  if (!otherHandle.empty()) {
    auto* connection = new MvProductConnection;
    connection->jointIndex = 1;
    connection->otherJointIndex = 0;
    connection->otherHandle.text = otherHandle;
    product->connections.Append(connection);
  }
  product->SetExtendedData("AERODUX", "SEL_MODEL", "Model A");
  product->properties = std::make_unique<std::map<std::string, std::string>>();
  (*product->properties)["Default"] = "no such block";
  product->systemName = "KX1";
  product->productNumber = 4000000000u;
  product->designFlow = 0.125;
  product->guid = "{00000000-0000-0000-0000-000000000001}";
  product->pieceLabel = "P1";
  return product;
}

using aerodux::test::RecordBytes;

}  // namespace hosttest
