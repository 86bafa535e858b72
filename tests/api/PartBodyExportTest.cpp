// The exported part body: the resolution it builds at, the body it hands out, who frees
// it, and the drawing's own modeler context left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "ExchangeTestSupport.h"
#include "api/PartBodyExport.h"
#include "arx/AcDbHostApplicationServices.h"
#include "product/MvAcisModeler.h"
#include "host/MvAcProductInterface.h"
#include "host/MvAcTableWriteBack.h"
#include "modeler/Body.h"
#include "modeler/PolyMesh.h"
#include "product/MvProduct.h"
#include "products/circular/VCircStraight.h"

namespace {

// Each test has its own drawing as the working database, which is where AeroduxGetPartBody, having
// no database argument, looks up the handle.
class PartBodyExport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { exchangetest::RegisterProductClasses(); }
  PartBodyExport() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~PartBodyExport() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  std::wstring AddStraight() {
    // The id is kept beside the returned handle, so that a test can copy the same entity's product
    // and build the expected body from it.
    id = aerodux::test::AppendProduct(db, new VCircStraight(160, 1000));
    const std::string handle = MvAcProductInterface::HandleToString(id.handle());
    return std::wstring(handle.begin(), handle.end());
  }

  AcDbDatabase db;
  AcDbObjectId id;
};

// Compares exactly, with no tolerance, because both bodies should come from the same steps at the
// same resolution. The ASSERT checks on the counts stop the function before the loops could index
// past the shorter list.
void ExpectSameBody(const AModeler::Body& body, const AModeler::Body& expected) {
  ASSERT_EQ(body.vertexCount(), expected.vertexCount());
  EXPECT_EQ(body.faceCount(), expected.faceCount());
  EXPECT_EQ(body.edgeCount(), expected.edgeCount());
  EXPECT_EQ(body.volume(), expected.volume());
  const AModeler::PolyMesh a = body.toMesh();
  const AModeler::PolyMesh b = expected.toMesh();
  ASSERT_EQ(a.points.size(), b.points.size());
  for (std::size_t i = 0; i < a.points.size(); ++i) {
    EXPECT_EQ(a.points[i].x, b.points[i].x) << i;
    EXPECT_EQ(a.points[i].y, b.points[i].y) << i;
    EXPECT_EQ(a.points[i].z, b.points[i].z) << i;
  }
  ASSERT_EQ(a.faces.size(), b.faces.size());
  for (std::size_t i = 0; i < a.faces.size(); ++i) EXPECT_EQ(a.faces[i].loop, b.faces[i].loop) << i;
}

TEST_F(PartBodyExport, TheBodyIsBuiltAtTheResolutionAsMakeProductBodyBuildsIt) {
  const std::wstring handle = AddStraight();
  // A fraction is cut off, so 4.9 builds at 4, and both 4 and 32 are accepted. The range is
  // checked before the cut: 32.5 gives 8, not 32. Values outside it, NaN and infinity give 8 too.
  const struct {
    double requested;
    int built;
  } cases[] = {{2.0, 8}, {40.0, 8}, {4.9, 4}, {4.0, 4}, {32.0, 32}, {32.5, 8}, {-1.0, 8},
               {std::numeric_limits<double>::quiet_NaN(), 8}, {std::numeric_limits<double>::infinity(), 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requested);
    EXPECT_EQ(PartBodyResolution(c.requested), c.built);
    AModeler::Body* body = nullptr;
    ASSERT_TRUE(AeroduxGetPartBody(handle.c_str(), c.requested, &body));
    ASSERT_NE(body, nullptr);
    const std::unique_ptr<MvProduct> product(CopyEntityProduct(id));
    // A separate modeler builds the expected body from a copy of the product, so neither result
    // depends on the other.
    MvAcisModeler expected;
    ASSERT_TRUE(expected.SetResolution(c.built));
    ASSERT_TRUE(expected.MakeProductBody(product.get(), MvAcisModeler::kInsulated, 0.0, true, false));
    ExpectSameBody(*body, expected.GetBody());
    delete body;
  }
}

TEST_F(PartBodyExport, TheCallerFreesTheBodyWithTheModelersDelete) {
  const std::wstring handle = AddStraight();
  MvAcisModeler& global = MvAcisModeler::Global();
  // The global modeler is shared by the whole test program, so its resolution is saved here and
  // put back at the end. The 12 set next differs from the 16 requested and from the fallback 8, so
  // a call that changed the global would show.
  const int globalResolution = global.GetResolution();
  ASSERT_TRUE(global.SetResolution(12));
  // Emptied first, so that the null check at the end tells whether the export built its body in
  // the global modeler.
  global.Clear();
  const std::size_t before = AModeler::Entity::liveBlocks();
  AModeler::Body* body = nullptr;
  ASSERT_TRUE(AeroduxGetPartBody(handle.c_str(), 16.0, &body));
  // Just one block more than before: the body is all that outlives the call, and deleting it
  // brings the count back.
  EXPECT_EQ(AModeler::Entity::liveBlocks(), before + 1) << "made by the modeler's allocator";
  EXPECT_FALSE(body->isNull());
  delete body;
  EXPECT_EQ(AModeler::Entity::liveBlocks(), before);
  EXPECT_EQ(global.GetResolution(), 12) << "the drawing's context is not touched";
  EXPECT_TRUE(global.GetBody().isNull());
  global.SetResolution(globalResolution);
}

TEST_F(PartBodyExport, NoProductGivesNoBody) {
  AModeler::Body stale;
  // Points to a real body beforehand, so that null afterwards proves the failing call wrote the
  // pointer. The body is a local object and is not for the caller to delete.
  AModeler::Body* body = &stale;
  EXPECT_FALSE(AeroduxGetPartBody(L"FFFFF", 8.0, &body));
  EXPECT_EQ(body, nullptr);
  // With a null result pointer the failing call has nowhere to write and must still return false.
  EXPECT_FALSE(AeroduxGetPartBody(L"FFFFF", 8.0, nullptr));
}

}  // namespace
