// A product's body depends on the product alone, not on where the heap puts the kernel's
// records: built again on another thread (whose heap is another one) after blocks of
// many sizes were taken and given back, it has the same vertices in the same order, the
// same faces with the same loops, planes and edge flags, bit for bit, so that the
// graphics drawn from it (and a drawing's proxy graphics) repeat.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "BodyTestSupport.h"
#include "joint/MvInsulation.h"
#include "modeler/Body.h"
#include "product/MvAcisModeler.h"
#include "product/MvProduct.h"

namespace {

// Every number of the body that its graphics are made of, in hexadecimal floating point.
std::string Bytes(const AModeler::Body& body) {
  std::string out;
  char text[128];
  auto point = [&](const AModeler::Point3d& p) {
    std::snprintf(text, sizeof text, "%a %a %a;", p.x, p.y, p.z);
    out += text;
  };
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) point(v->point());
  for (const AModeler::Face* f = body.faceList(); f; f = f->next()) {
    const AModeler::Plane& plane = f->plane();
    std::snprintf(text, sizeof text, "\nface %a %a %a %a:", plane.normal.x, plane.normal.y, plane.normal.z, plane.d);
    out += text;
    const AModeler::Edge* e = f->edgeLoop();
    do {
      point(e->point());
      out += e->isBridge() ? 'b' : '-';
      out += e->isApproximating() ? 'a' : '-';
      out += e->isFlagOn(AModeler::Entity::kSmoothFlag) ? 's' : '-';
      e = e->next();
    } while (e != f->edgeLoop());
  }
  return out;
}

// The body of the product in the mode with its collars, or the modeler's refusal.
std::string BuiltBytes(MvProduct& product, int mode, int facets) {
  MvAcisModeler modeler;
  modeler.SetResolution(facets);
  try {
    return modeler.MakeProductBody(&product, mode, 0, true, false) ? Bytes(modeler.GetBody()) : "not built";
  } catch (AModeler::ErrorCode code) {
    return "refused " + std::to_string(static_cast<int>(code));
  }
}

// The same on a new thread, after taking blocks of many sizes and giving every other one
// back, so that the kernel's records land elsewhere and in another order.
std::string BuiltBytesElsewhere(MvProduct& product, int mode, int facets) {
  std::string bytes;
  std::thread([&] {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 4000; ++i) blocks.emplace_back(new char[16 + (i * 7919) % 2048]);
    for (std::size_t i = 0; i < blocks.size(); i += 2) blocks[i].reset();
    bytes = BuiltBytes(product, mode, facets);
  }).join();
  return bytes;
}

class MvBodyRepeatTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }
};

// Flat-oval fittings with collars whose bodies end in hulls and chains of Booleans (a
// transition to a circle, tees and crosses with circular branches), in the two modes an
// entity is drawn in, at the resolution of proxy graphics.
TEST_F(MvBodyRepeatTest, AFlatOvalFittingWithCollarsIsBuiltAlikeWhereverTheHeapLies) {
  constexpr int kFacets = 8;
  const double right = std::numbers::pi / 2;
  const struct {
    const char* className;
    MvObject::DataMap data;
  } cases[] = {
      {"VFlatOvalCircEccTrans",
       {{"height1", 300}, {"width1", 600}, {"diameter2", 400}, {"offsetHeight", 100}, {"offsetWidth", -100},
        {"length", 90}, {"offsetType", 5}}},
      {"VFlatOvalBootCircTee",
       {{"height1", 300}, {"width1", 500}, {"diameter", 200}, {"length1", 700}, {"length2", 800}, {"length3", 900},
        {"bootAngle", 0.25}, {"angle", right}, {"bootOffset", 120}}},
      {"VFlatOvalReducerBootCircX",
       {{"height1", 300}, {"width1", 500}, {"diameter3", 200}, {"diameter4", 160}, {"length1", 700},
        {"length2", 800}, {"length3", 900}, {"length4", 1000}, {"bootOffset", 120}, {"height2", 250},
        {"width2", 420}, {"length5", 1100}}},
  };
  for (const auto& c : cases) {
    std::unique_ptr<MvProduct> product(MvProduct::Create(c.className));
    ASSERT_NE(product, nullptr) << c.className;
    product->SetData(c.data);
    product->insulation = std::make_unique<MvInsulation>();
    product->insulation->AddSingleLayerSegment(25, true, true);
    for (int mode : {MvAcisModeler::kInsulated, MvAcisModeler::kInsulatedShell}) {
      SCOPED_TRACE(std::string(c.className) + " mode " + std::to_string(mode));
      const std::string here = BuiltBytes(*product, mode, kFacets);
      ASSERT_NE(here.find("\nface"), std::string::npos) << here;
      EXPECT_EQ(BuiltBytesElsewhere(*product, mode, kFacets), here);
    }
  }
}

}  // namespace
