// Shared pieces of the body tests: extents of a body and the faceted volumes that its
// shapes must have, and a product behaviour for test classes: a product that draws
// itself as a box grown by the size offset and records the offsets of every pass.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "product/MvAcisModeler.h"
#include "modeler/Body.h"
#include "product/MvProduct.h"
#include "product/VProduct.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectBranch.h"
#include "products/rectangular/VRectFireDamper.h"
#include "products/terminal/VTerminal.h"

namespace body_test {

struct Extents {
  AModeler::Point3d min{1e300, 1e300, 1e300};
  AModeler::Point3d max{-1e300, -1e300, -1e300};
};

// The box around the body's vertices, of those only that the filter keeps.
template <class Filter>
Extents ExtentsOf(const AModeler::Body& body, Filter keep) {
  Extents e;
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) {
    const AModeler::Point3d& p = v->point();
    if (!keep(p)) continue;
    e.min = {std::fmin(e.min.x, p.x), std::fmin(e.min.y, p.y), std::fmin(e.min.z, p.z)};
    e.max = {std::fmax(e.max.x, p.x), std::fmax(e.max.y, p.y), std::fmax(e.max.z, p.z)};
  }
  return e;
}

inline Extents ExtentsOf(const AModeler::Body& body) {
  return ExtentsOf(body, [](const AModeler::Point3d&) { return true; });
}

// Whether a vertex of the body lies within tol of the point.
inline bool HasVertex(const AModeler::Body& body, const AModeler::Point3d& expected, double tol = 1e-7) {
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
    if ((v->point() - expected).length() < tol) return true;
  return false;
}

// Every extent of the body within tol of the expected box.
void ExpectExtents(const AModeler::Body& body, AModeler::Point3d min, AModeler::Point3d max,
                   double tol = 1e-9);

// The same volume (to 1e-9 of it) and extents (to 1e-9) as the expected body.
void ExpectSameBody(const AModeler::Body& actual, const AModeler::Body& expected, const std::string& what);

// The mean of the body's vertices that the filter keeps, and how many it kept.
template <class Filter>
std::pair<AModeler::Point3d, int> CentroidOf(const AModeler::Body& body, Filter keep) {
  AModeler::Vector3d sum;
  int count = 0;
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) {
    if (!keep(v->point())) continue;
    sum += v->point().asVector();
    ++count;
  }
  const AModeler::Vector3d mean = count ? sum / count : sum;
  return {AModeler::Point3d(mean.x, mean.y, mean.z), count};
}

// The area of a regular n-gon inscribed in the circle of radius r.
inline double PolygonArea(int n, double r) { return n / 2.0 * r * r * std::sin(2 * std::numbers::pi / n); }

// The n-gon prism and the n-gon frustum.
inline double PrismVolume(int n, double r, double length) { return PolygonArea(n, r) * length; }
inline double FrustumVolume(int n, double r1, double r2, double length) {
  return n / 2.0 * std::sin(2 * std::numbers::pi / n) * length / 3 * (r1 * r1 + r1 * r2 + r2 * r2);
}
// A faceted elbow: n-gon rings of radius r on the arc of radius R through the angle
// in m equal steps. Each step is a wedge between two planes through the bend axis, of
// volume sin(step) · R · area by Pappus' rule for the chord.
inline double ElbowVolume(int n, int m, double r, double R, double angle) {
  return m * std::sin(angle / m) * R * PolygonArea(n, r);
}

// The behaviour of a test product class: Base is the real product class (its registry
// parent and C++ base). With `drawsItself` its Draw records the pass's offsets and
// builds a box of height × width × length grown by the size offset; otherwise it is
// left to the dispatch with `params` as its parameter list.
template <class Base>
class BodyTestBehaviour : public Base {
 public:
  bool Draw(MvAcisModeler* modeler) override {
    if (!drawsItself) return false;
    passes.emplace_back(modeler->sizeOffset, modeler->lengthOffset);
    const double g = modeler->sizeOffset;
    modeler->MakeCenteredBox(height + g, width + g, length, AcGeMatrix3d::kIdentity);
    return true;
  }
  void GetParams(std::vector<double>& out) override { out = params; }
  bool GeometryOK() override { return geometryOK; }
  void SetDefaultData() override {
    ++repairs;
    if (repairable) geometryOK = true;
  }
  bool IsBreakable() override { return breakable; }

  bool drawsItself = true;
  double height = 100, width = 200, length = 300;
  std::vector<double> params;
  std::vector<std::pair<double, double>> passes;  // (sizeOffset, lengthOffset) of each Draw
  bool geometryOK = true;
  bool repairable = true;
  int repairs = 0;
  bool breakable = false;
};

// A product of the test class that leaves its body to the dispatch, with that list.
template <class Product>
std::unique_ptr<Product> Undrawn(std::vector<double> params) {
  auto product = std::make_unique<Product>();
  product->drawsItself = false;
  product->params = std::move(params);
  return product;
}

// The body of the builder called as given, by a context of that resolution and size
// offset.
AModeler::Body BuiltBy(int resolution, double sizeOffset, const std::function<void(MvAcisModeler&)>& build);

// For the plain and the insulated mode in turn: builds the product's solid body, then
// its shell, and hands both to the check; a shell refused or thrown is a failure.
void ExpectEachShell(MvAcisModeler& modeler, MvProduct* product, const std::string& what,
                     const std::function<void(const AModeler::Body& solid, const AModeler::Body& shell)>& check);

}  // namespace body_test

// Test product classes, registered under their own names below the real classes they
// derive from.
#define BODY_TEST_CLASS(X, BASE) \
  class X : public BASE {        \
    MV_DECLARE_CLASS(X)          \
  };

BODY_TEST_CLASS(BodyTestProduct, body_test::BodyTestBehaviour<VProduct>)
BODY_TEST_CLASS(BodyTestTerminal, body_test::BodyTestBehaviour<VTerminal>)
BODY_TEST_CLASS(BodyTestPlenum, body_test::BodyTestBehaviour<VPlenumChamber>)
BODY_TEST_CLASS(BodyTestRectBranch, body_test::BodyTestBehaviour<VRectBranch>)
BODY_TEST_CLASS(BodyTestFireDamper, body_test::BodyTestBehaviour<VRectFireDamper>)

namespace body_test {

// Registers every model class and the test classes of the body tests, once.
void RegisterClasses();

}  // namespace body_test
