// The box a product entity gives the index of extents (getGeomExtents, made from the
// product alone) holds everything the entity draws, so that a pick, window or crossing
// that draws only the index's candidates misses none of the products it would find by
// drawing the whole drawing: for every product of the drawing of every class, each sized
// and regenerated alone at the resolution a project starts with, in plan with and without
// plan outlines and in a 3D view, bare and insulated, with the insulation shown and not,
// with open ends marked; for a product of every product class in plan and in 3D, also far
// away, turned, tilted and read back; and
// for equipment far larger than its joints, which goes without a box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbExtents.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcGiRegeneration.h"
#include "catalogue/MvProportions.h"
#include "dataproduct/DynamicGeometryTestSupport.h"
#include "host/MvAcEntity.h"
#include "host/wholedrawing/EveryClassDrawing.h"
#include "joint/MvInsulation.h"
#include "object/MvObjectClass.h"
#include "outline/MvPreview2D.h"
#include "product/MvProduct.h"
#include "products/circular/VCircRoofTransition.h"
#include "products/equipment/VAirHandler.h"
#include "settings/MvAcMain.h"
#include "settings/MvProjectSettings.h"
#include "support/GeneratedDrawing.h"
#include "support/ProductEntities.h"
#include "support/ScopedValue.h"

namespace {

using aerodux::test::ScopedValue;

// The facets of a full turn a new project draws with.
constexpr int kStartResolution = 16;
constexpr double kInsulation = 80.0;
constexpr int kArcSteps = 360;

// The extents of what was recorded: every vertex, a circle's or arc's curve, a text's box.
AcDbExtents DrawnExtents(const std::vector<AcGiRecordedItem>& items) {
  AcDbExtents drawn;
  for (const AcGiRecordedItem& item : items) {
    if (item.points.empty()) continue;
    switch (item.kind) {
      case AcGiRecordedItem::Kind::kCircle: {
        const AcGeVector3d n = item.normal.normal();
        const AcGeVector3d reach(item.radius * std::sqrt(std::max(0.0, 1 - n.x * n.x)),
                                 item.radius * std::sqrt(std::max(0.0, 1 - n.y * n.y)),
                                 item.radius * std::sqrt(std::max(0.0, 1 - n.z * n.z)));
        drawn.addPoint(item.points[0] - reach);
        drawn.addPoint(item.points[0] + reach);
        break;
      }
      case AcGiRecordedItem::Kind::kArc: {
        const AcGeVector3d y = item.normal.normal().crossProduct(item.direction);
        for (int i = 0; i <= kArcSteps; ++i) {
          const double t = item.sweep * i / kArcSteps;
          drawn.addPoint(item.points[0] + item.direction * std::cos(t) + y * std::sin(t));
        }
        break;
      }
      case AcGiRecordedItem::Kind::kText:
        for (const AcGePoint3d& corner : acgiTextCorners(item)) drawn.addPoint(corner);
        break;
      default:
        for (const AcGePoint3d& p : item.points) drawn.addPoint(p);
    }
  }
  return drawn;
}

// How far the drawn extents reach out of the box, the most on any side; 0 inside.
double Escape(const AcDbExtents& box, const AcDbExtents& drawn) {
  double escape = 0.0;
  for (unsigned k = 0; k < 3; ++k) {
    escape = std::max({escape, box.minPoint()[k] - drawn.minPoint()[k], drawn.maxPoint()[k] - box.maxPoint()[k]});
  }
  return escape;
}

std::string Text(const AcDbExtents& e) {
  const auto point = [](const AcGePoint3d& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
  };
  return point(e.minPoint()) + " - " + point(e.maxPoint());
}

// Sizes by parameter name, as a product of the name's kind might take them: larger
// sections first (a run wider than its branch), lengths longer than the sections they
// join, small offsets. Names not here (kinds, flags, counts) keep their defaults.
const std::map<std::string, double> kSizes = {
    {"diameter", 200},  {"diameter1", 315}, {"diameter2", 250}, {"diameter3", 160}, {"diameter4", 125},
    {"width", 500},     {"height", 300},    {"width1", 600},    {"height1", 400},   {"width2", 500},
    {"height2", 300},   {"width3", 300},    {"height3", 200},   {"width4", 250},    {"height4", 150},
    {"height5", 100},   {"a", 600},         {"b", 400},         {"c", 500},         {"d", 300},
    {"e", 20},          {"f", 10},          {"h", 200},         {"m", 100},         {"n", 100},
    {"r", 100},         {"l", 1200},        {"l1", 600},        {"l2", 500},        {"length", 1000},
    {"length1", 400},   {"length2", 350},   {"length3", 300},   {"length4", 250},   {"length5", 200},
    {"effective_length", 900}, {"radius", 200}, {"depth", 300}, {"thickness", 50},  {"major", 600},
    {"minor", 300},     {"distance", 150},  {"distance1", 100}, {"distance2", 120}, {"offset", 30},
    {"offsetWidth", 20}, {"offsetHeight", 10}, {"x", 100},      {"y", 80},          {"t", 100},
    {"ba", 100},        {"bt", 100},        {"extrusion", 100},
};

// The product sized by kSizes, its angle the one given where it has none, in the
// generated system.
void Size(MvProduct& product, double angle) {
  MvObject::DataMap data;
  product.GetData(data);
  for (auto& [name, value] : data) {
    if (const auto size = kSizes.find(name); size != kSizes.end()) value = size->second;
    if (name == "angle" && value == 0) value = angle;
  }
  product.SetData(data);
  product.SetSystem(bench::kGeneratedSystem);
}

// One way of drawing the products.
struct Drawing {
  const char* name;
  AcGeVector3d direction;
  bool outlines;
  bool insulated;
  bool showInsulation;
  bool showOpenEnds;
};

const Drawing kDrawings[] = {
    {"plan outlines", AcGeVector3d::kZAxis, true, false, false, false},
    {"plan outlines, insulated", AcGeVector3d::kZAxis, true, true, false, false},
    {"plan outlines, insulation shown", AcGeVector3d::kZAxis, true, true, true, false},
    {"plan bodies", AcGeVector3d::kZAxis, false, false, false, false},
    {"plan bodies, insulation shown", AcGeVector3d::kZAxis, false, true, true, false},
    {"3D", AcGeVector3d(1, -1, 1), false, false, false, false},
    {"3D, insulated", AcGeVector3d(1, -1, 1), false, true, false, false},
    {"3D, insulation shown", AcGeVector3d(1, -1, 1), false, true, true, false},
    {"3D with plan outlines on, insulation shown, open ends", AcGeVector3d(-1, 2, 1), true, true, true, true},
    {"plan outlines, open ends", AcGeVector3d::kZAxis, true, false, false, true},
};

// The ways for a product of every class (their bodies at the start resolution take long):
// the plan outline with its symbols and open ends, and the insulated body in 3D.
const std::vector<Drawing> kQuickDrawings = {kDrawings[9], kDrawings[6]};

// How the products are prepared before they are drawn: whether they are sized by
// kSizes, the angle given to those without one, and whether each entity's record is
// filed out and read back in, as the host reads a drawing.
struct Preparation {
  bool sized = true;
  double angle = std::numbers::pi / 2;
  bool readBack = false;
};

class ProductBounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    aerodux::test::RegisterEveryClass();
    MvProduct::pProportions = &MvProportions::Instance();
  }
  static void TearDownTestSuite() { SetupPreview2D(false); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // Sizes each product (see Size), gives it an outside insulation if insulated, and
  // reads its record back when the preparation says so.
  static void Prepare(const std::vector<AcDbObjectId>& products, bool insulated, const Preparation& preparation) {
    for (const AcDbObjectId& id : products) {
      MvAcEntity* entity = nullptr;
      MvProduct* product = OpenProduct(id, entity, AcDb::kForWrite);
      ASSERT_NE(product, nullptr);
      if (preparation.sized) Size(*product, preparation.angle);
      if (insulated) {
        product->insulation = std::make_unique<MvInsulation>();
        product->insulation->AddSingleLayerSegment(kInsulation, false, true);
      }
      if (preparation.readBack) {
        AcDbDwgByteFiler out(AcDb::kFileFiler, entity->database());
        EXPECT_EQ(entity->dwgOutFields(&out), Acad::eOk);
        AcDbDwgByteFiler in(AcDb::kFileFiler, entity->database(), out.bytes());
        EXPECT_EQ(entity->dwgInFields(&in), Acad::eOk);
        EXPECT_NE(entity->GetProduct(), nullptr);
      }
      entity->close();
    }
  }

  // Every product entity of db drawn alone in each way: what it draws lies in its box,
  // or it gives none (and is drawn for every question). The products are made by make,
  // which appends them to the database it is given; the names of the classes that gave
  // no box are collected.
  template <class Make>
  void ExpectBounded(const Make& make, std::set<std::string>& unbounded,
                     const std::vector<Drawing>& ways = {std::begin(kDrawings), std::end(kDrawings)},
                     const Preparation& preparation = {}) {
    MvProjectSettings& settings = MvAcMain::ProjSettings();
    const ScopedValue<int> resolution(settings.entityResolution, kStartResolution);
    const ScopedValue<bool> insulation(settings.showInsulation);
    const ScopedValue<bool> openEnds(settings.showOpenEnds);
    settings.SetActiveSystemName(bench::kGeneratedSystem, false, "");
    for (const Drawing& way : ways) {
      AcDbDatabase db;
      acdbHostApplicationServices()->setWorkingDatabase(&db);
      std::vector<AcDbObjectId> products;
      make(db, products);
      ASSERT_FALSE(products.empty());
      Prepare(products, way.insulated, preparation);
      settings.showInsulation = way.showInsulation;
      settings.showOpenEnds = way.showOpenEnds;
      SetupPreview2D(way.outlines);
      const AcGiRecordingViewport viewport(way.direction);
      size_t drawing = 0;
      for (const AcDbObjectId& id : products) {
        AcGiGeometryRecorder recorder;
        AcGiRegeneration::regenerate(&db, {id}, viewport, recorder);
        MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
        ASSERT_NE(entity, nullptr);
        const std::string name = entity->GetProduct() != nullptr ? entity->GetProduct()->GetClassName() : "?";
        AcDbExtents box;
        const Acad::ErrorStatus status = entity->getGeomExtents(box);
        entity->close();
        const AcDbExtents drawn = DrawnExtents(recorder.items());
        if (!drawn.isEmpty()) ++drawing;
        if (status != Acad::eOk) {
          unbounded.insert(name);
          continue;
        }
        if (drawn.isEmpty()) continue;
        const double scale = std::max(1.0, box.minPoint().distanceTo(box.maxPoint()));
        EXPECT_LE(Escape(box, drawn), 1e-9 * scale)
            << name << ", " << way.name << ": drawn " << Text(drawn) << " out of the box " << Text(box) << " by "
            << Escape(box, drawn);
      }
      // Most products draw something (a coil without joints has nothing to draw).
      EXPECT_GT(drawing, products.size() / 2) << way.name;
      SetupPreview2D(false);
      acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
  }
};

TEST_F(ProductBounds, EveryProductOfTheDrawingOfEveryClassDrawsInsideItsBox) {
  std::set<std::string> unbounded;
  ExpectBounded([](AcDbDatabase& db, std::vector<AcDbObjectId>& products) {
    aerodux::test::AppendEveryClass(db, products);
  }, unbounded);
  // Only products whose reach their body alone tells go without a box.
  EXPECT_EQ(unbounded, std::set<std::string>{"VDynamicGeometryProduct"});
}

// The product classes are taken in parts, each a test of its own, so that the long
// tables of every class can run in shards (tests/host/wholedrawing/extra.cmake).
constexpr int kClassParts = 4;

class ProductBoundsOfEveryClass : public ProductBounds, public ::testing::WithParamInterface<int> {
 protected:
  // The names of the product classes of this part: every kClassParts-th, from the
  // part's number on.
  static std::set<std::string> PartOfTheClasses(int part) {
    std::set<MvObjectClass*> classes;
    MvObjectClass::Get("MvProduct")->GetSubSequentChildren(classes);
    std::set<std::string> every;
    for (MvObjectClass* cls : classes) every.insert(cls->GetName());
    EXPECT_GT(every.size(), 50u);
    std::set<std::string> names;
    int index = 0;
    for (const std::string& name : every) {
      if (index++ % kClassParts == part) names.insert(name);
    }
    return names;
  }
};

TEST_P(ProductBoundsOfEveryClass, AProductOfEachDrawsInsideItsBox) {
  const std::set<std::string> names = PartOfTheClasses(GetParam());
  std::set<std::string> unbounded;
  ExpectBounded([&names](AcDbDatabase& db, std::vector<AcDbObjectId>& products) {
    double x = 0;
    for (const std::string& name : names) {
      MvProduct* product = MvProduct::Create(name.c_str());
      if (product == nullptr) continue;
      product->situation.origin.set(x, 0, 0);
      x += 5000;
      products.push_back(aerodux::test::AppendProduct(db, product));
    }
  }, unbounded, kQuickDrawings);
}

// Far from the origin (hundreds of metres, as site coordinates go), in frames that are
// not the world's (on its side with Y up; turned about Z and tilted off the vertical),
// with an odd angle and each record read back as the host reads it: a product of every
// class still draws its plan outline and symbols inside its box. (The symbols placed at
// a joint are where a frame that is no plan frame once left them at the world origin.)
TEST_P(ProductBoundsOfEveryClass, AProductOfEachFarAwayAndTurnedDrawsInsideItsBox) {
  const std::set<std::string> names = PartOfTheClasses(GetParam());
  // Turned about Z, then tilted about its own X axis, so its Y axis leaves the plan.
  const AcGeVector3d tiltedX(std::cos(0.244), std::sin(0.244), 0);
  AcGeVector3d tiltedY = AcGeVector3d::kZAxis.crossProduct(tiltedX);
  tiltedY.rotateBy(0.03, tiltedX);
  const struct {
    const char* name;
    AcGeVector3d x, y;
  } frames[] = {
      {"along -y, Y up", -AcGeVector3d::kYAxis, AcGeVector3d::kZAxis},
      {"turned 0.244 and tilted 0.03", tiltedX, tiltedY},
  };
  for (const auto& frame : frames) {
    SCOPED_TRACE(frame.name);
    std::set<std::string> unbounded;
    ExpectBounded([&names, &frame](AcDbDatabase& db, std::vector<AcDbObjectId>& products) {
      double x = 0;
      for (const std::string& name : names) {
        MvProduct* product = MvProduct::Create(name.c_str());
        if (product == nullptr) continue;
        product->situation.Set(AcGePoint3d(543750.79 + x, -98765.43, 1234.57), frame.x, frame.y);
        x += 5000;
        products.push_back(aerodux::test::AppendProduct(db, product));
      }
    }, unbounded, {kDrawings[9]}, Preparation{true, 0.244, true});
  }
}

INSTANTIATE_TEST_SUITE_P(ClassParts, ProductBoundsOfEveryClass, ::testing::Range(0, kClassParts));

// A roof transition far away lying on its side (its first axis along -y, its second up)
// and read back: its hatched ring has no plan frame there, and nothing of it is drawn
// round the world origin, outside its box, where nothing would select it.
TEST_F(ProductBounds, ARoofTransitionLyingFarAwayDrawsInsideItsBox) {
  std::set<std::string> unbounded;
  ExpectBounded([](AcDbDatabase& db, std::vector<AcDbObjectId>& products) {
    auto* roof = new VCircRoofTransition(284.26, 358.17, 341.11, 909.61, 0.244);
    roof->SetSystem(bench::kGeneratedSystem);
    roof->situation.Set(AcGePoint3d(543750.79, -98765.43, 1234.57), -AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
    products.push_back(aerodux::test::AppendProduct(db, roof));
    // Standing, for the ring that is drawn.
    auto* standing = new VCircRoofTransition(284.26, 358.17, 341.11, 909.61, 0.244);
    standing->SetSystem(bench::kGeneratedSystem);
    standing->situation.Set(AcGePoint3d(548750.79, -98765.43, 1234.57), -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
    products.push_back(aerodux::test::AppendProduct(db, standing));
  }, unbounded, {std::begin(kDrawings), std::end(kDrawings)}, Preparation{false, 0.0, true});
}

// Equipment whose casing is far larger than its connections, as units come: a unit of
// dynamic geometry (Ø160 joints at the ends of its length) and an air handler of one
// function part.
TEST_F(ProductBounds, EquipmentFarLargerThanItsJointsDrawsInsideItsBox) {
  std::set<std::string> unbounded;
  ExpectBounded([](AcDbDatabase& db, std::vector<AcDbObjectId>& products) {
    MvGeomDataShape shape = dgtest::FanShape();
    shape.ID = "Unit";
    auto casing = std::make_shared<MvGeomDataBox>();
    casing->Position.set(-1200, -1500, -600);
    casing->Size.set(2400, 3000, 1200);
    shape.children = {casing, dgtest::Joint("Supply", "In", -1200), dgtest::Joint("Supply", "Out", 1200)};
    auto* dynamic = new VDynamicGeometryProduct;
    DynamicGeometry::ProductInstance instance = dgtest::FanInstance("UNIT-1");
    dynamic->SetTempProductData(instance, shape, {"The maker", "Units"}, {"Maker", "Units"});
    ASSERT_TRUE(dynamic->BuildProductDataFromTemp(nullptr, nullptr));
    dynamic->UpdateJointStructure();
    dynamic->situation.origin.set(1000, 2000, 0);
    products.push_back(aerodux::test::AppendProduct(db, dynamic));

    auto* unit = new VAirHandler;
    MvFunctionPart part{1200, 3000, 2400, "Fan", MvSituation()};
    part.situation.origin.set(-1200, -1500, -600);
    unit->functionParts.push_back(part);
    unit->situation.origin.set(6000, 2000, 0);
    products.push_back(aerodux::test::AppendProduct(db, unit));
  }, unbounded);
  // Neither can tell its reach without its body: both go without a box.
  EXPECT_EQ(unbounded, (std::set<std::string>{"VAirHandler", "VDynamicGeometryProduct"}));
}

}  // namespace
