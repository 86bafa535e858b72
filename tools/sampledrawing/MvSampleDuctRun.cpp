#include "MvSampleDuctRun.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircMale.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircEndCap.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircStraight.h"

namespace {

template <class T>
MvProduct* NewProduct() {
  return new T;
}

template <class T>
MvCircJoint* NewJoint() {
  return new T;
}

// One product of the run. Its inlet is the previous product's outlet (the first one
// starts at the origin, flowing along +X); run is the way from inlet to outlet. A piece
// without outlet (the end cap) has one joint only. A piece whose class holds its sizes
// (sizes given) gets them through its named parameters and its joints from its class;
// the others get joints of makeJoint made here.
struct Piece {
  MvProduct* (*makeProduct)();
  MvCircJoint* (*makeJoint)();
  MvObject::DataMap sizes;  // the named parameters, "length" among them; empty: none
  const char* model;
  const char* sizeName;
  const char* artNr;
  const char* guid;
  double inletDiameter;
  AcGeVector3d run;
  AcGeVector3d outletDirection;
  double outletDiameter;  // 0: no outlet
};

constexpr const char* kSystem = "KX1";
const AcGeVector3d kAlongX(1, 0, 0);
const AcGeVector3d kAlongY(0, 1, 0);

// Ducts have socket ends, fittings spigot ends, so each joint pair is a spigot in a
// socket.
const Piece kRun[] = {
    {NewProduct<VCircStraight>, nullptr, {{"diameter", 200}, {"length", 1500}}, "SR", "SR-200", "10200",
     "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A01}", 200, {1500, 0, 0}, kAlongX, 200},
    {NewProduct<VCircBend>, NewJoint<VCircMale>, {}, "AXB90", "AXB90 200", "290200",
     "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A02}", 200, {225, 225, 0}, kAlongY, 200},
    {NewProduct<VCircStraight>, nullptr, {{"diameter", 200}, {"length", 2000}}, "SR", "SR-200", "10200",
     "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A03}", 200, {0, 2000, 0}, kAlongY, 200},
    {NewProduct<VCircReducer>, nullptr, {{"diameter1", 200}, {"diameter2", 160}, {"length", 100}}, "AXR", "AXR 200-160", "4200160",
     "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A04}", 200, {0, 100, 0}, kAlongY, 160},
    {NewProduct<VCircStraight>, nullptr, {{"diameter", 160}, {"length", 1000}}, "SR", "SR-160", "10160",
     "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A05}", 160, {0, 1000, 0}, kAlongY, 160},
    // A male cap (joint type 0, the default) on the straight's socket.
    {NewProduct<VCircEndCap>, nullptr, {{"diameter1", 160}, {"length", 50}}, "AXEC", "AXEC 160", "52160",
     "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A06}", 160, {0, 0, 0}, kAlongY, 0},
};

// The product's frame: origin at the point, first axis along the flow there, second
// axis to its left in plan, so the third axis points up.
MvSituation InletFrame(const AcGePoint3d& inlet, const AcGeVector3d& flow) {
  return MvSituation(inlet, flow, AcGeVector3d::kZAxis.crossProduct(flow));
}

// The world vector in the frame's own axes.
AcGeVector3d ToLocal(const MvSituation& frame, const AcGeVector3d& v) {
  return AcGeVector3d(v.dotProduct(frame.xAxis), v.dotProduct(frame.yAxis), v.dotProduct(frame.GetZVector()));
}

// A hard joint at the local point, facing out of the product along the local direction,
// its second axis up, for a class that holds no sizes. The record files hard joints by
// class only (a product class rebuilds their places and sizes from its own parameters),
// so these places and sizes are the run's as made here; the size names carry the sizes
// into the file.
void AddJoint(MvProduct& product, const Piece& piece, int index, const AcGeVector3d& at,
              const AcGeVector3d& facing, double diameter) {
  MvCircJoint* joint = piece.makeJoint();
  joint->situation = MvSituation(AcGePoint3d::kOrigin + at, facing, AcGeVector3d::kZAxis);
  joint->dimension.Set(diameter);
  product.joints.Insert(joint, index);
}

// The number-th product of the run (from 1).
MvProduct* MakeProduct(const Piece& piece, std::uint32_t number, const AcGePoint3d& inlet, const AcGeVector3d& flow) {
  MvProduct* product = piece.makeProduct();
  if (!piece.sizes.empty()) {
    // A straight piece has its origin in its middle: joint 0 lands on the inlet.
    product->SetData(piece.sizes);
    product->situation = InletFrame(inlet + flow * (piece.sizes.at("length") / 2), flow);
  } else {
    product->situation = InletFrame(inlet, flow);
    AddJoint(*product, piece, 0, AcGeVector3d(0, 0, 0), AcGeVector3d(-1, 0, 0), piece.inletDiameter);
    if (piece.outletDiameter > 0)
      AddJoint(*product, piece, 1, ToLocal(product->situation, piece.run),
               ToLocal(product->situation, piece.outletDirection), piece.outletDiameter);
  }
  if (!product->SetSystem(kSystem)) {
    delete product;
    throw std::runtime_error(std::string("the project has no system ") + kSystem);
  }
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
  AcGeVector3d flow = kAlongX;
  MvProduct* previous = nullptr;
  std::uint32_t number = 0;
  try {
    for (const Piece& piece : kRun) {
      MvProduct* product = AppendProduct(*model, MakeProduct(piece, ++number, inlet, flow));
      if (previous && !previous->ConnectWith(product, 1, 0))
        throw std::runtime_error("cannot join " + previous->productSizeName + " to " + piece.sizeName);
      previous = product;
      inlet += piece.run;
      flow = piece.outletDirection;
    }
  } catch (...) {
    model->close();
    throw;
  }
  model->close();
}
