// Radiator and coil models, a coupling kit and the records' bytes for the equipment
// tests and kit rows, and the product records of the tests.
#pragma once

#include <string>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "product/MvProduct.h"
#include "products/equipment/radiator_data/MvCoilData.h"
#include "products/equipment/radiator_data/MvRadiatorCouplingData.h"
#include "products/equipment/radiator_data/MvRadiatorData.h"
#include "products/kit/ProductKit.h"

namespace radiator_test {

// A connection variant of that name, S (0, 40, 500) and R (0, 40, 100) shifted by x,
// both directions (-1, 0, 0).
inline MvRadiatorCouplingPoint Variant(const std::string& name, double x = 0) {
  MvRadiatorCouplingPoint variant;
  variant.name = name;
  variant.supplyPoint = AcGePoint3d(x, 40, 500);
  variant.returnPoint = AcGePoint3d(x, 40, 100);
  variant.vector = AcGeVector3d(-1, 0, 0);
  variant.returnPointVector = AcGeVector3d(-1, 0, 0);
  return variant;
}

template <class Point = MvRadiatorHeatTransfer>
Point RatingPoint(double in, double out, double room, double effect) {
  Point point;
  point.tempIn = in;
  point.tempOut = out;
  point.tempRoom = room;
  point.effect = effect;
  return point;
}

// A wall-mounted model 1000 x 600 x 60 on a bracket of 400 x 300 x 20, pipe size 15,
// with the variants "Left" and "Right" and one rating point (75, 65, 20, 1000).
inline MvRadiatorData Model() {
  MvRadiatorData model;
  model.company = "Warmth AB";
  model.product = "Panel";
  model.model = "P22";
  model.width = 1000;
  model.height = 600;
  model.depth = 60;
  model.fastBaseHeight = 5;
  model.fastHeight = 300;
  model.fastWidth = 400;
  model.fastDepth = 20;
  model.flowResistance = 1.5;
  model.dimension = 15;
  model.n = 1.3;
  model.volume = 4.5;
  model.couplingPoints = {Variant("Left"), Variant("Right", 1000)};
  model.couplingModels = {"Kit A", "Kit B"};
  model.heatTransfers = {RatingPoint(75, 65, 20, 1000)};
  return model;
}

// A coil model 500 x 400 x 300 with its connections 50 and 250 from the face y = 300
// and 60 and 340 below the top, pipe size 22, one rating point (75, 65, 20, 1000).
inline MvCoilData CoilModel() {
  MvCoilData model;
  model.company = "Coils Inc";
  model.product = "Water";
  model.model = "W40";
  model.width = 500;
  model.height = 400;
  model.depth = 300;
  model.horDist1 = 50;
  model.verDist1 = 60;
  model.horDist2 = 250;
  model.verDist2 = 340;
  model.flowResistance = 3;
  model.dimension = 22;
  model.n = 1.3;
  model.volume = 1.2;
  model.heatTransfers = {RatingPoint<MvCoilHeatTransfer>(75, 65, 20, 1000)};
  return model;
}

// A kit whose supply and return pipes start 400 apart along z, as the variants are.
inline MvRadiatorCouplingData Kit() {
  MvRadiatorCouplingData kit;
  kit.company = "Valves Ltd";
  kit.model = "V1";
  kit.flowResistance = 2;
  kit.dimension = 15;
  kit.plineSupply = {AcGePoint3d(10, 0, 400), AcGePoint3d(10, -50, 400)};
  kit.plineReturn = {AcGePoint3d(10, 0, 0), AcGePoint3d(10, -90, 0)};
  kit.vector = AcGeVector3d(0, -1, 0);
  return kit;
}

// The items of Model() inside a radiator's record of that version, written out by hand:
// the stored index and floor fixing as given, the variants' return directions (from
// version 18) as given.
inline std::string ModelItems(int version, int index, double floorFix,
                              const AcGeVector3d& returnVector = AcGeVector3d(-1, 0, 0)) {
  using namespace kit;
  const auto variant = [&](const char* name, double x) {
    return DwgText(name) + DwgDoubles({x, 40, 500, x, 40, 100, -1, 0, 0}) +
           (version >= 18 ? DwgDoubles({returnVector.x, returnVector.y, returnVector.z}) : std::string());
  };
  return DwgText("Warmth AB") + DwgText("Panel") + DwgText("P22") +
         DwgDoubles({1.5, 1.3, 15, 1000, 600, 60, 5, 300, 400, 20}) + DwgInt(2) + variant("Left", 0) +
         variant("Right", 1000) + DwgInt(2) + DwgText("Kit A") + DwgText("Kit B") + DwgInt(1) +
         DwgDoubles({75, 65, 20, 1000}) + DwgInt(index) + (version >= 20 ? DwgDoubles({4.5}) : std::string()) +
         (version >= 22 ? DwgDoubles({floorFix}) : std::string());
}

// Kit() inside a radiator's record, written out by hand.
inline std::string KitItems() {
  using namespace kit;
  return DwgText("Valves Ltd") + DwgText("V1") + DwgDoubles({2, 15}) + DwgInt(2) +
         DwgDoubles({10, 0, 400, 10, -50, 400}) + DwgInt(2) + DwgDoubles({10, 0, 0, 10, -90, 0}) +
         DwgDoubles({0, -1, 0});
}

// Bytes as the host's DWG filer writes what write writes.
template <class Write>
std::string DwgBytes(Write write) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  write(&adapter);
  return out.bytes();
}

// A product's record as the host's DWG filer writes it, and a product read from such
// bytes.
inline std::string Written(MvProduct& product) {
  return DwgBytes([&](MvFiler* filer) { product.OutFields(filer); });
}
inline void Read(MvProduct& product, const std::string& bytes) {
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler adapter(&in);
  product.InFields(&adapter);
}

// The model records' bytes inside a product record: equal bytes, equal records.
inline std::string RecordOf(const MvRadiatorData& model) {
  return DwgBytes([&](MvFiler* filer) { WriteRadiatorDataRecord(filer, model); });
}
inline std::string RecordOf(const MvCoilData& model) {
  return DwgBytes([&](MvFiler* filer) { WriteCoilDataRecord(filer, model); });
}
inline std::string RecordOf(MvRadiatorCouplingData kit) {
  return DwgBytes([&](MvFiler* filer) { kit.OutFields(filer); });
}

}  // namespace radiator_test
