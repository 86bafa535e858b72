#include "MvSampleDuctRun.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "product/MvProduct.h"
#include "selector/MvProductBuilder.h"

namespace {

// One product of the run, a size of the catalogue. Its joint 0 lies on the previous
// product's joint 1 (the first one's on the origin, flowing along +X), facing against
// the flow there.
struct Piece {
  const char* sizeName;
  // A straight is cut to this length; 0 for a fitting, which keeps the catalogue's.
  double cutLength;
  // +1: the product's second axis lies to the left of the flow at its inlet, in plan;
  // -1: to the right (a bend that turns left has its arc centre on its -y side).
  double side;
  const char* guid;
};

constexpr const char* kSystem = "KX1";

// Ducts have socket ends, fittings spigot ends (the catalogue's joint groups), so each
// joint pair is a spigot in a socket. The bend turns left; its legs are the
// catalogue's, as a ventilation bend gets none from its defaults (its system has no
// pipe series).
const Piece kRun[] = {
    {"SR-200", 1500, 1, "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A01}"},
    {"AXB90 200", 0, -1, "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A02}"},
    {"SR-200", 2000, 1, "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A03}"},
    {"AXR 200-160", 0, 1, "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A04}"},
    {"SR-160", 1000, 1, "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A05}"},
    {"AXEC 160", 0, 1, "{3C8E1F52-6A0B-4D27-9B14-5E2A7C9D0A06}"},
};

// The number-th product of the run (from 1), its joint 0 on the inlet, the flow there
// along its first axis. The caller owns it.
MvProduct* MakeProduct(MvProductBuilder& catalogue, const Piece& piece, std::uint32_t number,
                       const AcGePoint3d& inlet, const AcGeVector3d& flow) {
  std::unique_ptr<MvProduct> product(catalogue.NewProduct(piece.sizeName, "", false));
  if (product == nullptr) throw std::runtime_error(std::string("the catalogue makes no product of ") + piece.sizeName);
  if (!product->SetSystem(kSystem)) throw std::runtime_error(std::string("the project has no system ") + kSystem);
  if (piece.cutLength > 0) product->SetData("length", piece.cutLength);
  product->situation = MvSituation(inlet, flow, AcGeVector3d::kZAxis.crossProduct(flow) * piece.side);
  product->situation.origin += inlet - product->GetGlobalJointPosition(0);
  // Fixed, so that every copy of the sample holds the same products and the build
  // writes the same file every time.
  product->guid = piece.guid;
  // The pieces are numbered along the flow and labelled with their numbers.
  product->productNumber = number;
  product->SetPieceLabel(std::to_string(number));
  return product.release();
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

void MvAddSampleDuctRun(AcDbDatabase& db, MvProductBuilder& catalogue) {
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
      MvProduct* product = AppendProduct(*model, MakeProduct(catalogue, piece, ++number, inlet, flow));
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
