// The collars of flat-oval joints: however the body entry builds them, a product's body
// with its collars is the body without them united with each joint's sleeve (products
// that cannot be split) and ring, one Boolean after another: the same volume, box and
// plan lines, in every mode that takes collars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "BodyTestSupport.h"
#include "catalogue/MvProportions.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "modeler/OutputPolylineCallback.h"
#include "product/MvAcisModeler.h"
#include "product/MvProduct.h"

namespace {

using AModeler::Body;
using AModeler::Point3d;
using Segment = std::pair<Point3d, Point3d>;

// The visible pieces of the body's hidden-line output seen from above (along −Z).
struct PlanPieces : AModeler::OutputPolylineCallback {
  void outputPolyline(AModeler::Edge*[], const Point3d points[], int count, bool, bool visible) override {
    if (visible && count == 2 && (points[1] - points[0]).length() > 1e-9) pieces.emplace_back(points[0], points[1]);
  }
  std::vector<Segment> pieces;
};

std::vector<Segment> PlanOf(const Body& built) {
  Body body = built;
  body.setHiddenLineParams(0);
  PlanPieces seen;
  body.hideDisplay(AModeler::Transf3d(), &seen);
  return std::move(seen.pieces);
}

double DistanceInPlan(const Point3d& p, const Segment& s) {
  const double dx = s.second.x - s.first.x, dy = s.second.y - s.first.y;
  const double length2 = dx * dx + dy * dy;
  const double t =
      length2 > 0 ? std::clamp(((p.x - s.first.x) * dx + (p.y - s.first.y) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - s.first.x - t * dx, p.y - s.first.y - t * dy);
}

// How much of the pieces' length in plan lies off every line of `lines` (sampled at
// their ends and at tenths).
double LengthOffPlan(const std::vector<Segment>& pieces, const std::vector<Segment>& lines, double tol) {
  double off = 0;
  for (const Segment& piece : pieces) {
    const double length = std::hypot(piece.second.x - piece.first.x, piece.second.y - piece.first.y);
    int missed = 0;
    for (int i = 0; i <= 10; ++i) {
      const double t = i / 10.0;
      const Point3d p = piece.first + (piece.second - piece.first) * t;
      const bool onLine =
          std::any_of(lines.begin(), lines.end(), [&](const Segment& line) { return DistanceInPlan(p, line) < tol; });
      missed += onLine ? 0 : 1;
    }
    off += length * missed / 11.0;
  }
  return off;
}

// What the comparisons look at besides volume and box: faces by kind, smooth edges, plan
// lines.
struct Summary {
  int flatFaces = 0, facetFaces = 0, smoothEdges = 0;
  double planLength = 0;
  std::vector<Segment> plan;
};

Summary Summarise(const Body& body) {
  Summary s;
  for (const AModeler::Face* f = body.faceList(); f; f = f->next()) {
    (f->surface() == 0 ? s.flatFaces : s.facetFaces)++;
    const AModeler::Edge* e = f->edgeLoop();
    do {
      // Each edge once: from the half at the lower address.
      if (e->isEulerEdge() && e->partner() && e < e->partner() && e->isFlagOn(AModeler::Entity::kSmoothFlag))
        ++s.smoothEdges;
      e = e->next();
    } while (e != f->edgeLoop());
  }
  s.plan = PlanOf(body);
  for (const Segment& p : s.plan) s.planLength += std::hypot(p.second.x - p.first.x, p.second.y - p.first.y);
  return s;
}

// The product's body as the collars were first built: the body without them, then for
// every flat-oval joint a union with its sleeve (products that cannot be split) and one
// with its ring, each a prism of the flat oval placed at the joint.
bool TwoBooleanCollars(MvProduct& product, int mode, int facets, Body& out) {
  MvAcisModeler modeler;
  modeler.SetResolution(facets);
  if (!modeler.MakeProductBody(&product, mode, 0, false, false)) return false;
  out = modeler.GetBody();
  const MvProportionValues& proportions = MvProduct::pProportions->Values();
  const double ring = proportions.foFlangeThickness;
  const double sleeve = proportions.foFlangeCollar + 0.01;
  const double grow = proportions.foConnectorThickness + 0.01;
  const AcGeMatrix3d situation = product.situation.GetMatrix();
  auto prism = [&](double a, double b, double length, double at, const AcGeMatrix3d& joint) {
    MvAcisModeler pieces;
    pieces.SetResolution(facets);
    pieces.MakeCenteredFlatOval(a, b, length, situation * joint * AcGeMatrix3d::translation(AcGeVector3d(at, 0, 0)));
    return pieces.GetBody();
  };
  for (const auto& [index, joint] : product.joints.GetEntries()) {
    const MvFlatOvalJoint* flatOval = MvFlatOvalJoint::Cast(joint);
    if (flatOval == nullptr) continue;
    const double a = flatOval->dimension.GetHeight(), b = flatOval->dimension.GetWidth();
    if (!product.IsBreakable()) out += prism(a, b, sleeve, -sleeve / 2 - ring, flatOval->GetMatrix());
    out += prism(a + grow, b + grow, ring, -ring / 2, flatOval->GetMatrix());
  }
  return true;
}

// Products of the flat-oval families, each with the measures of its kind.
struct Sample {
  const char* className;
  MvObject::DataMap data;
};

const Sample kSamples[] = {
    {"VFlatOvalStraight", {{"height", 300}, {"width", 600}, {"length", 3000}}},
    {"VFlatOvalConnector", {{"height", 300}, {"width", 600}, {"length", 100}, {"thickness", 7}}},
    {"VFlatOvalEndCap", {{"height", 300}, {"width", 600}, {"length", 100}}},
    {"VFlatOvalBend", {{"height", 300}, {"width", 500}, {"length", 100}, {"angle", std::numbers::pi / 2}}},
    {"VFlatOvalReducer",
     {{"height1", 300}, {"width1", 600}, {"height2", 250}, {"width2", 500}, {"offsetHeight", 7}, {"offsetWidth", 3},
      {"length", 100}, {"offsetType", 5}}},
    {"VFlatOvalCircTee",
     {{"height1", 300}, {"width1", 500}, {"diameter", 200}, {"angle", std::numbers::pi / 2}, {"bootAngle", 0.25}}},
    {"VFlatOvalY", {{"height", 200}, {"width", 400}, {"length1", 10}, {"length2", 20}}},
};

const Sample& SampleOf(const std::string& className) {
  return *std::find_if(std::begin(kSamples), std::end(kSamples),
                       [&](const Sample& s) { return className == s.className; });
}

std::unique_ptr<MvProduct> Product(const Sample& sample) {
  std::unique_ptr<MvProduct> product(MvProduct::Create(sample.className));
  if (product == nullptr) return product;
  product->SetData(sample.data);
  product->SetDefaultData();
  // External and internal layers, so that every mode has a body.
  product->insulation = std::make_unique<MvInsulation>();
  MvInsulationSegment& segment = product->insulation->segments.emplace_back();
  segment.AddLayer(25, true, "");
  segment.AddLayer(10, false, "");
  return product;
}

constexpr int kModes[] = {MvAcisModeler::kLiningInside, MvAcisModeler::kInsulationOutside, MvAcisModeler::kPlain,
                          MvAcisModeler::kInsulated,    MvAcisModeler::kShell,             MvAcisModeler::kInsulatedShell};

class MvFlatOvalCollarsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }
};

// Cases of each kind of collar: sleeves and rings (a connector, an end cap, a bend, a
// reducer of two sizes, a tee with a circular branch, which takes no collar there, a Y),
// rings only (the breakable straight), at
// resolutions and in modes where the body is smaller, larger than or hollow inside the
// joint's section. Where the sleeve's sides meet the body's at a shallow angle (the tee's
// run, the Y's slanted legs), pieces of the two lie on one plane and which of them the
// union keeps where is the kernel's choice, and with it the sharp lines between them:
// there only the plan's lines are not compared. The straight, whose rings are built with
// its body, has the union's faces of each kind and its smooth edges (the union can leave a
// vertex more on an edge).
TEST_F(MvFlatOvalCollarsTest, AreTheBodyUnitedWithEverySleeveAndRing) {
  const struct {
    const char* className;
    int facets;
    std::vector<int> modes;
    bool samePlan, sameFaces;
  } cases[] = {
      {"VFlatOvalStraight", 8, {0, 1, 2, 3, 4, 5}, true, true},
      {"VFlatOvalStraight", 32, {0, 2, 3}, true, true},
      {"VFlatOvalConnector", 16, {0, 2, 4}, true, false},
      {"VFlatOvalEndCap", 16, {2, 4}, true, false},
      {"VFlatOvalBend", 16, {2, 3}, true, false},
      {"VFlatOvalReducer", 8, {0, 5}, true, false},
      {"VFlatOvalCircTee", 8, {2, 4}, false, false},
      {"VFlatOvalY", 8, {1, 2}, false, false},
  };
  for (const auto& c : cases) {
    std::unique_ptr<MvProduct> product = Product(SampleOf(c.className));
    ASSERT_NE(product, nullptr) << c.className;
    for (int mode : c.modes) {
      SCOPED_TRACE(std::string(c.className) + " at " + std::to_string(c.facets) + " mode " + std::to_string(mode));
      Body expected;
      bool built = false;
      ASSERT_NO_THROW(built = TwoBooleanCollars(*product, mode, c.facets, expected));
      MvAcisModeler modeler;
      modeler.SetResolution(c.facets);
      bool builtNow = false;
      ASSERT_NO_THROW(builtNow = modeler.MakeProductBody(product.get(), mode, 0, true, false));
      ASSERT_EQ(builtNow, built);
      if (!built) continue;
      const Body& actual = modeler.GetBody();
      EXPECT_TRUE(actual.isValid());
      body_test::ExpectSameBody(actual, expected, "the body with collars");
      if (!c.samePlan) continue;
      const Summary is = Summarise(actual), was = Summarise(expected);
      EXPECT_LT(LengthOffPlan(is.plan, was.plan, 1e-6), 1e-6 * was.planLength);
      EXPECT_LT(LengthOffPlan(was.plan, is.plan, 1e-6), 1e-6 * was.planLength);
      if (!c.sameFaces) continue;
      EXPECT_EQ(is.flatFaces, was.flatFaces);
      EXPECT_EQ(is.facetFaces, was.facetFaces);
      EXPECT_EQ(is.smoothEdges, was.smoothEdges);
    }
  }
}

// The straight's solid body and its rings come out of no Boolean (a Boolean's result keeps
// the kernel's triangles); its hollow shells still take one.
TEST_F(MvFlatOvalCollarsTest, AStraightGetsItsRingsWithoutABoolean) {
  std::unique_ptr<MvProduct> product = Product(SampleOf("VFlatOvalStraight"));
  for (int mode : kModes) {
    MvAcisModeler modeler;
    ASSERT_TRUE(modeler.MakeProductBody(product.get(), mode, 0, true, false)) << mode;
    const bool shell = mode == MvAcisModeler::kShell || mode == MvAcisModeler::kInsulatedShell;
    EXPECT_EQ(modeler.GetBody().kernelTriangles() != nullptr, shell) << mode;
  }
}

}  // namespace
