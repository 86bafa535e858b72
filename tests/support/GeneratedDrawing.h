// A generated drawing of joined duct runs, the load of the whole-drawing benchmark and of
// the tests that compare whole drawings: runs of six product entities (straight, bend,
// straight, tee, straight, reducer), each run of one family in turn (circular,
// rectangular, flat-oval), its sizes drawn from a seeded generator, so that a seed
// always gives the same drawing. Each product is made by its
// class name and sized through its named parameters, as the catalogue makes products,
// placed with its inlet on the previous product's outlet and joined to it, and numbered
// in order, its GUID made from its number. Runs lie side
// by side, 10 m apart (a run reaches about 7 m across after its bend).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "settings/MvAcMain.h"
#include "product/MvProduct.h"
#include "settings/MvProjectSettings.h"

namespace bench {

// The system every generated product belongs to; the generator makes it the project's
// active one.
inline constexpr const char* kGeneratedSystem = "KX1";
inline constexpr int kRunLength = 6;

namespace generated {

struct Piece {
  const char* className;
  MvObject::DataMap sizes;
};

// The six pieces of a run of the family (0 circular, 1 rectangular, 2 flat-oval), the
// circular and rectangular fittings' lengths longer by stretch (the sizes they join at
// stay), the flat-oval run wider by it.
inline std::array<Piece, kRunLength> RunPieces(int family, std::mt19937& random, double stretch = 0) {
  const auto pick = [&random](std::initializer_list<double> values) {
    std::uniform_int_distribution<std::size_t> index(0, values.size() - 1);
    return *(values.begin() + index(random));
  };
  std::uniform_real_distribution<double> straightLength(800.0, 3000.0);
  const double quarter = std::numbers::pi / 2;
  if (family == 0) {
    const double d = pick({160, 200, 250, 315, 400});
    // A branch narrower than the run.
    const double branch = d >= 200 ? pick({100, 125}) : 100;
    const double outlet = d == 160 ? 125 : d * 0.8;
    return {{{"VCircStraight", {{"diameter", d}, {"length", straightLength(random)}}},
             {"VCircBend", {{"diameter1", d}, {"angle", quarter}, {"length", d + 25 + stretch}, {"length1", d + 25}}},
             {"VCircStraight", {{"diameter", d}, {"length", straightLength(random)}}},
             {"VCircTee",
              {{"diameter1", d}, {"diameter2", d}, {"diameter3", branch}, {"length", branch + 100 + stretch},
               {"length3", d / 2 + 50}}},
             {"VCircStraight", {{"diameter", d}, {"length", straightLength(random)}}},
             {"VCircReducer", {{"diameter1", d}, {"diameter2", outlet}, {"length", 100 + stretch}}}}};
  }
  if (family == 1) {
    const double w = pick({300, 400, 500, 600, 800});
    const double h = pick({200, 300, 400});
    const double branch = pick({150, 200});
    return {{{"VRectStraight", {{"a", w}, {"b", h}, {"l", straightLength(random)}}},
             {"VRectBend",
              {{"b", w}, {"a", h}, {"d", w}, {"e", 100 + stretch}, {"f", 100}, {"angle", quarter}, {"r", 100}}},
             {"VRectStraight", {{"a", w}, {"b", h}, {"l", straightLength(random)}}},
             {"VRectTee",
              {{"b", w}, {"a", h}, {"d", w}, {"h", branch}, {"l", branch + 200 + stretch}, {"m", 100}, {"n", 100},
               {"r", 0}}},
             {"VRectStraight", {{"a", w}, {"b", h}, {"l", straightLength(random)}}},
             {"VRectReducer",
              {{"a", w}, {"b", h}, {"c", w - 100}, {"d", h}, {"e", 0}, {"f", 0}, {"l", 300 + stretch}}}}};
  }
  // Wide enough that the reducer's outlet stays wider than high. The flat-oval fittings take
  // their lengths from their sections, so they differ by their width.
  const double w = pick({500, 600, 800}) + stretch;
  const double h = pick({200, 250, 300});
  // A flat-oval branch lower than the run.
  const double branch = pick({100, 150});
  return {{{"VFlatOvalStraight", {{"height", h}, {"width", w}, {"length", straightLength(random)}}},
           {"VFlatOvalBend", {{"height", h}, {"width", w}, {"length", w / 2 + 100}, {"angle", quarter}}},
           {"VFlatOvalStraight", {{"height", h}, {"width", w}, {"length", straightLength(random)}}},
           {"VFlatOvalTee",
            {{"height1", h}, {"width1", w}, {"height3", branch}, {"width3", branch + 100}, {"length1", branch + 200},
             {"length2", h / 2 + 50}, {"length3", branch + 100}}},
           {"VFlatOvalStraight", {{"height", h}, {"width", w}, {"length", straightLength(random)}}},
           {"VFlatOvalReducer",
            {{"height1", h}, {"width1", w}, {"height2", h}, {"width2", w - 100}, {"offsetHeight", 0},
             {"offsetWidth", 0}, {"length", 300}}}}};
}

// The product's GUID, made from its number so that the drawing read back holds the same
// one every time (a product read without one gets a random one).
inline std::string Guid(std::uint32_t productNumber) {
  char text[40];
  std::snprintf(text, sizeof text, "{00000000-0000-4000-8000-%012u}", productNumber);
  return text;
}

// A product entity for the product in model space; the entity takes its handle.
inline void AppendEntity(AcDbBlockTableRecord& model, MvProduct* product) {
  auto* entity = new MvAcEntity(MvAcProductInterface::AddProduct(product));
  if (model.appendAcDbEntity(entity) != Acad::eOk) {
    delete entity;
    throw std::runtime_error("cannot add a product entity to model space");
  }
  entity->UpdateHandle();
  entity->close();
}

// A new product of the class in the generated system; throws when it cannot be made.
inline MvProduct* NewProduct(const char* className) {
  MvProduct* product = MvProduct::Create(className);
  if (product == nullptr) throw std::runtime_error(std::string("no product class ") + className);
  if (!product->SetSystem(kGeneratedSystem)) {
    delete product;
    throw std::runtime_error("the project has no generated system");
  }
  return product;
}

// Runs append with the drawing's model space open for write, and closes it, also when
// append throws.
template <typename Append>
void AppendToModelSpace(AcDbDatabase& db, Append append) {
  MvAcMain::ProjSettings().SetActiveSystemName(kGeneratedSystem, false, "");
  AcDbBlockTable* blocks = nullptr;
  if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) throw std::runtime_error("no block table");
  AcDbBlockTableRecord* model = nullptr;
  const Acad::ErrorStatus opened = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  if (opened != Acad::eOk) throw std::runtime_error("no model space");
  try {
    append(*model);
  } catch (...) {
    model->close();
    throw;
  }
  model->close();
}

}  // namespace generated

// Appends count products to the model space of the drawing, the runs drawn from the seed;
// the last run is cut short when count is no multiple of six. With distinctFittings each
// run's fittings are a millimetre longer (flat-oval ones wider) than those of its family's
// run before, so that no two fittings are alike. The class registry and the entity class
// must be set up. Throws std::runtime_error when a product cannot be made.
inline void AppendGeneratedRuns(AcDbDatabase& db, int count, std::uint32_t seed, bool distinctFittings = false) {
  std::mt19937 random(seed);
  generated::AppendToModelSpace(db, [&](AcDbBlockTableRecord& model) {
    for (int made = 0, run = 0; made < count; ++run) {
      AcGePoint3d inlet(0, 10000.0 * run, 0);
      AcGeVector3d flow = AcGeVector3d::kXAxis;
      MvProduct* previous = nullptr;
      const double stretch = distinctFittings ? run / 3 + 1 : 0.0;
      for (const generated::Piece& piece : generated::RunPieces(run % 3, random, stretch)) {
        if (made == count) break;
        MvProduct* product = generated::NewProduct(piece.className);
        product->SetData(piece.sizes);
        product->situation = MvSituation(inlet, flow, AcGeVector3d::kZAxis.crossProduct(flow));
        product->situation.origin += inlet - product->GetGlobalJointPosition(0);
        product->productNumber = static_cast<std::uint32_t>(++made);
        product->guid = generated::Guid(product->productNumber);
        generated::AppendEntity(model, product);
        if (previous != nullptr && !previous->ConnectWith(product, 1, 0)) {
          throw std::runtime_error(std::string("cannot join a ") + piece.className);
        }
        previous = product;
        const MvSituation outlet = product->GetGlobalJointSituation(1);
        inlet = outlet.origin;
        flow = outlet.xAxis;
      }
    }
  });
}

// The drawing of the edit steps: count circular straights (Ø160, 1000 long) in collinear
// pairs, the two of a pair 800 apart along x (a gap a join can fill), the pairs on a
// grid of kPairsPerRow columns kPairPitchX apart and rows kPairPitchY apart, numbered
// in order; the last pair is a single straight when count is odd. Nothing is joined.
inline constexpr int kPairsPerRow = 50;
inline constexpr double kPairLength = 1000.0;
inline constexpr double kPairGap = 800.0;
inline constexpr double kPairDiameter = 160.0;
inline constexpr double kPairPitchX = 4000.0;
inline constexpr double kPairPitchY = 2000.0;

// Where the straight of the number (from 0) starts: its inlet on the pair's line.
inline AcGePoint3d StraightPairInlet(int index) {
  const int pair = index / 2;
  const double x = (pair % kPairsPerRow) * kPairPitchX + (index % 2) * (kPairLength + kPairGap);
  return AcGePoint3d(x, (pair / kPairsPerRow) * kPairPitchY, 0.0);
}

inline void AppendStraightPairs(AcDbDatabase& db, int count) {
  generated::AppendToModelSpace(db, [&](AcDbBlockTableRecord& model) {
    for (int index = 0; index < count; ++index) {
      MvProduct* product = generated::NewProduct("VCircStraight");
      product->SetData({{"diameter", kPairDiameter}, {"length", kPairLength}});
      const AcGePoint3d inlet = StraightPairInlet(index);
      product->situation = MvSituation(inlet, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
      product->situation.origin += inlet - product->GetGlobalJointPosition(0);
      product->productNumber = static_cast<std::uint32_t>(index + 1);
      product->guid = generated::Guid(product->productNumber);
      generated::AppendEntity(model, product);
    }
  });
}

}  // namespace bench
