// Products with joints the tests place, and a readable form of sub-sections, for the
// sub-section tests. The class registry is built once per program (BuildClasses).
#pragma once

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "outline/MvSubSection.h"
#include "joint/MvCircJoint.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvClassFamily.h"
#include "product/MvProduct.h"
#include "util/MvGe.h"

namespace subsection_test {

inline void BuildClasses() { MvBuildAllClasses(); }

// The distance tolerance 1.0 for the span of a test.
class DistanceToleranceOne {
 public:
  DistanceToleranceOne() : saved(MvGe::distanceTolerance) { MvGe::distanceTolerance = 1.0; }
  DistanceToleranceOne(const DistanceToleranceOne&) = delete;
  DistanceToleranceOne& operator=(const DistanceToleranceOne&) = delete;
  ~DistanceToleranceOne() { MvGe::distanceTolerance = saved; }

 private:
  double saved;
};

// A joint at point facing direction, in the product's local frame.
struct PlacedJoint {
  int index;
  AcGePoint3d point;
  AcGeVector3d direction;
  bool hard = true;
};

// A circular joint of diameter 100 (hard ones) or 80 (soft ones).
inline MvJoint* MakeJoint(const PlacedJoint& placed) {
  auto* joint = new MvCircJoint;
  joint->hard = placed.hard;
  joint->dimension.Set(placed.hard ? 100.0 : 80.0);
  AcGeVector3d direction = placed.direction;
  joint->situation.Set(placed.point, direction, direction.perpVector());
  return joint;
}

// A product that answers the product-core questions as the test sets them.
class TestProduct : public MvProduct {
 public:
  bool IsStretchable() override { return stretchable; }
  bool IsMultiSystemTerminal() override { return multiSystemTerminal; }

  bool stretchable = false;
  bool multiSystemTerminal = false;
};

inline void PlaceJoints(MvProduct& product, const std::vector<PlacedJoint>& placed) {
  product.joints.PurgeAll();
  for (const PlacedJoint& joint : placed) product.joints.Insert(MakeJoint(joint), joint.index);
}

// A new product of the registered class with these joints.
inline std::unique_ptr<MvProduct> MakeProduct(const char* className, const std::vector<PlacedJoint>& placed) {
  std::unique_ptr<MvProduct> product(MvClassFamily::Create<MvProduct>(className));
  if (product) PlaceJoints(*product, placed);
  return product;
}

inline std::unique_ptr<TestProduct> MakeTestProduct(const std::vector<PlacedJoint>& placed) {
  auto product = std::make_unique<TestProduct>();
  PlaceJoints(*product, placed);
  return product;
}

// Coordinates rounded to a millionth, so that computed points read as the values meant.
inline std::string Describe(const AcGePoint3d& point) {
  // + 0.0 turns -0 into 0.
  const auto rounded = [](double value) { return std::round(value * 1e6) / 1e6 + 0.0; };
  char text[96];
  std::snprintf(text, sizeof text, "%.10g,%.10g,%.10g", rounded(point.x), rounded(point.y), rounded(point.z));
  return text;
}

// "(x,y,z;i)->(x,y,z;i)", with a trailing " T" on a terminal path.
inline std::string Describe(const MvSubSection& piece) {
  return "(" + Describe(piece.firstEnd.point) + ";" + std::to_string(piece.firstEnd.jointIndex) + ")->(" +
         Describe(piece.secondEnd.point) + ";" + std::to_string(piece.secondEnd.jointIndex) + ")" +
         (piece.IsTerminalPath() ? " T" : "");
}

inline std::vector<std::string> Describe(const std::vector<MvSubSection*>& pieces) {
  std::vector<std::string> texts;
  for (const MvSubSection* piece : pieces) texts.push_back(Describe(*piece));
  return texts;
}

// A handed-over result, deleted as a whole.
class Result {
 public:
  Result() = default;
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  ~Result() {
    for (MvSubSection* piece : pieces) delete piece;
  }
  std::vector<MvSubSection*>* list() { return &pieces; }
  std::vector<MvSubSection*> pieces;
};

}  // namespace subsection_test
