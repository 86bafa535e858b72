#include "MvSampleDuctRun.h"

#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircEndCap.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircStraight.h"

namespace {

template <class T>
MvProduct* NewProduct() {
  return new T;
}

// One product of the run, sized by its class through its named parameters. Its joint
// 0 lies on the previous product's joint 1 (the first one's on the origin, flowing
// along +X), facing against the flow there.
struct Piece {
  MvProduct* (*makeProduct)();
  MvObject::DataMap sizes;
  // +1: the product's second axis lies to the left of the flow at its inlet, in plan;
  // -1: to the right (a bend that turns left has its arc centre on its -y side).
  double side;
  const char* model;
  const char* sizeName;
  const char* artNr;
  const char* guid;
};

constexpr const char* kSystem = "KX1";
constexpr double kRightAngle = std::numbers::pi / 2;

// Ducts have socket ends, fittings spigot ends, so each joint pair is a spigot in a
// socket.
const Piece kRun[] = {
    {NewProduct<VCircStraight>, {{"diameter", 200}, {"length", 1500}}, 1, "SR", "SR-200", "10200",
     "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A01}"},
    // A quarter bend of radius 225 turning left. A ventilation bend gets no legs from
    // its defaults (its system has no pipe series), so they are given.
    {NewProduct<VCircBend>, {{"diameter1", 200}, {"angle", kRightAngle}, {"length", 225}, {"length1", 225}}, -1,
     "AXB90", "AXB90 200", "290200", "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A02}"},
    {NewProduct<VCircStraight>, {{"diameter", 200}, {"length", 2000}}, 1, "SR", "SR-200", "10200",
     "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A03}"},
    {NewProduct<VCircReducer>, {{"diameter1", 200}, {"diameter2", 160}, {"length", 100}}, 1, "AXR", "AXR 200-160",
     "4200160", "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A04}"},
    {NewProduct<VCircStraight>, {{"diameter", 160}, {"length", 1000}}, 1, "SR", "SR-160", "10160",
     "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A05}"},
    // A male cap (joint type 0, the default) on the straight's socket.
    {NewProduct<VCircEndCap>, {{"diameter1", 160}, {"length", 50}}, 1, "AXEC", "AXEC 160", "52160",
     "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A06}"},
};

// The number-th product of the run (from 1), its joint 0 on the inlet, the flow there
// along its first axis.
MvProduct* MakeProduct(const Piece& piece, std::uint32_t number, const AcGePoint3d& inlet, const AcGeVector3d& flow) {
  MvProduct* product = piece.makeProduct();
  // Bound first, so that the defaults of the sizes are the system's.
  if (!product->SetSystem(kSystem)) {
    delete product;
    throw std::runtime_error(std::string("the project has no system ") + kSystem);
  }
  product->SetData(piece.sizes);
  product->situation = MvSituation(inlet, flow, AcGeVector3d::kZAxis.crossProduct(flow) * piece.side);
  product->situation.origin += inlet - product->GetGlobalJointPosition(0);
  product->setName = "Vexa";
  product->model = piece.model;
  product->productSizeName = piece.sizeName;
  product->SetArtNr(piece.artNr);
  // Fixed, so that every copy of the sample holds the same products and the build
  // writes the same file every time.
  product->guid = piece.guid;
  // The pieces are numbered along the flow and labelled with their numbers.
  product->productNumber = number;
  product->SetPieceLabel(std::to_string(number));
  return product;
}

void Check(Acad::ErrorStatus status, const char* what) {
  if (status != Acad::eOk) throw std::runtime_error(std::string(what) + " (status " + std::to_string(status) + ")");
}

// A product entity for the product in model space; the entity takes its handle.
MvProduct* AppendProduct(AcDbBlockTableRecord& model, MvProduct* product) {
  auto* entity = new MvAcEntity(MvAcProductInterface::AddProduct(product));
  AcDbObjectId id;
  if (const Acad::ErrorStatus status = model.appendAcDbEntity(id, entity); status != Acad::eOk) {
    delete entity;
    Check(status, "cannot add a product entity to model space");
  }
  entity->UpdateHandle();
  entity->close();
  return product;
}

}  // namespace

void MvAddSampleDuctRun(AcDbDatabase& db) {
  AcDbBlockTable* blocks = nullptr;
  Check(db.getSymbolTable(blocks, AcDb::kForRead), "cannot open the block table");
  AcDbBlockTableRecord* model = nullptr;
  const Acad::ErrorStatus opened = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  Check(opened, "cannot open model space");

  AcGePoint3d inlet(0, 0, 0);
  AcGeVector3d flow = AcGeVector3d::kXAxis;
  MvProduct* previous = nullptr;
  std::uint32_t number = 0;
  try {
    for (const Piece& piece : kRun) {
      MvProduct* product = AppendProduct(*model, MakeProduct(piece, ++number, inlet, flow));
      if (previous && !previous->ConnectWith(product, 1, 0))
        throw std::runtime_error("cannot join " + previous->productSizeName + " to " + piece.sizeName);
      previous = product;
      if (product->joints.NumberOfHardJoints() > 1) {
        const MvSituation outlet = product->GetGlobalJointSituation(1);
        inlet = outlet.origin;
        flow = outlet.xAxis;
      }
    }
  } catch (...) {
    model->close();
    throw;
  }
  model->close();
}
