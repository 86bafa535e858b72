// The live plan preview of product entities: when DrawPreview2D declines, the straight
// fast path, the full path through the preview database with its cut body, the
// clean-up of the outline objects, and the outline's body: which drawings build one,
// and one built ahead of the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcGiRecordingSession.h"
#include "host/MvAcBlockActivator.h"
#include "host/MvAcBodyCache.h"
#include "host/MvAcEntity.h"
#include "settings/MvAcMain.h"
#include "joint/MvInsulation.h"
#include "LinetypeNames.h"
#include "modeler/Body.h"
#include "product/MvAcisModeler.h"
#include "outline/MvPlanPreviewDraw.h"
#include "outline/MvPreview2D.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "product/MvProductConnection.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircMeasureUnit.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/rectangular/VRectStraight.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegistryAccess.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"

namespace {

using Kind = AcGiRecordedItem::Kind;
constexpr double kPi = std::numbers::pi;


// Each test gets its own drawing, but the preview switch, the registry value, the project settings
// and the working database are shared by the process. The constructor sets them up, and the
// destructor puts back the settings, clears the working database and switches the preview off.
class PlanPreview : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { outline_test::RegisterEntityClasses(); }

  PlanPreview() : installFolder("plan-preview"), install("CADHOST_INSTALL", installFolder.path().string()) {
    // The linetype file and the registry value are put in place before the preview is switched on
    // in the next steps.
    std::filesystem::copy_file(outline_test::kLinetypeFile, installFolder / "Aerodux.lin");
    WriteRegistryStringCU("Software\\Mervik\\Aerodux", "Preview2D", "");
    SetupPreview2D(true);
    db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    MvProjectSettings& settings = MvAcMain::ProjSettings();
    // Copied before the entry for this test is added, so that the destructor can restore the list
    // as it was.
    savedDefaults = settings.disciplineDefaults;
    // Serves only to turn the discipline's name into the key that the defaults are stored under.
    VCircStraight probe;
    probe.SetDiscipline("Ventilation");
    // Ducts up to 125 are drawn as one line.
    settings.disciplineDefaults.push_back({probe.GetDiscipline()->queryDiscipline(), "", 0, 0, 125});
  }
  ~PlanPreview() override {
    MvAcMain::ProjSettings().disciplineDefaults = savedDefaults;
    // Done here because db is a member and is destroyed right after this body; the host would
    // otherwise keep a pointer to a dead database.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    SetupPreview2D(false);
  }

  AcDbObjectId Linetype(const wchar_t* name) {
    AcDbObjectId id;
    AcDbLinetypeTable* table = nullptr;
    db.getSymbolTable(table, AcDb::kForRead);
    table->getAt(name, id);
    table->close();
    return id;
  }

  struct Drawn {
    bool drew = false;
    AcGiGeometryRecorder recorder;
    std::vector<AcGiRecordedItem> Polylines() const {
      std::vector<AcGiRecordedItem> found;
      for (const AcGiRecordedItem& item : recorder.items()) {
        if (item.kind == Kind::kPolyline) found.push_back(item);
      }
      return found;
    }
  };

  // DrawPreview2D of the entity into a viewport looking from the direction, with the
  // traits' linetype set to entityLinetype as the host sets the entity's own.
  Drawn Preview(AcDbObjectId id, AcGiRegenType type = kAcGiStandardDisplay,
                const AcGeVector3d& view = AcGeVector3d::kZAxis) {
    Drawn drawn;
    AcGiRecordingSession session(drawn.recorder, &db, AcGiRecordingViewport(view), type);
    // Lines for which the preview sets no linetype are recorded with this one, which lets a test
    // tell an inherited linetype from one that was chosen.
    session.traits().setLineType(entityLinetype);
    AcDbEntity* entity = nullptr;
    // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    drawn.drew = DrawPreview2D(&session.viewportDraw(), entity);
    entity->close();
    return drawn;
  }

  template <class T>
  AcDbObjectId AddProduct(T* product, MvAcEntity* entity = nullptr) {
    return aerodux::test::AppendProduct(db, product, entity);
  }

  // The origin is the middle of the duct, so a length of 1000 around x = 500 runs from x = 0 to x
  // = 1000.
  VCircStraight* Duct(double diameter, double z = 0) {
    auto* duct = new VCircStraight(diameter, 1000);
    EXPECT_TRUE(duct->SetDiscipline("Ventilation"));
    duct->situation.origin = AcGePoint3d(500, 0, z);
    return duct;
  }

  // The outline objects the preview database holds, erased ones too.
  size_t PreviewObjects() {
    size_t count = 0;
    for (const AcDbObjectId& id : Preview2DDatabase()->objectIds()) {
      AcDbObject* object = nullptr;
      // The last argument opens erased objects too, so an outline object that was merely erased
      // still counts as left behind.
      if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) continue;
      // Counts entities only, since the database also holds its symbol tables and linetypes.
      if (AcDbEntity::cast(object) != nullptr) ++count;
      object->close();
    }
    return count;
  }

  // The order of these members matters: install takes its path from installFolder, and
  // entityLinetype is looked up in db, so each must come after what it uses.
  aerodux::test::TempDir installFolder;
  aerodux::test::ScopedEnv install;
  AcDbDatabase db;
  AcDbObjectId entityLinetype = Linetype(L"ByLayer");
  decltype(MvProjectSettings::disciplineDefaults) savedDefaults;
};

// Accepts the line in either direction. A failed ASSERT leaves only this helper, and the calling
// test goes on.
void ExpectLine(const AcGiRecordedItem& item, const AcGePoint3d& from, const AcGePoint3d& to) {
  ASSERT_EQ(item.points.size(), 2u);
  const bool forward = item.points[0].distanceTo(from) < 1e-6 && item.points[1].distanceTo(to) < 1e-6;
  const bool backward = item.points[0].distanceTo(to) < 1e-6 && item.points[1].distanceTo(from) < 1e-6;
  EXPECT_TRUE(forward || backward) << item.points[0].x << "," << item.points[0].y << "," << item.points[0].z << " "
                                   << item.points[1].x << "," << item.points[1].y << "," << item.points[1].z;
}

// The same duct draws in the first check, so each later refusal comes from the one thing changed:
// the view, the kind of entity or the switch.
TEST_F(PlanPreview, DeclinesOutsidePlanViewsWithoutPreviewAndForBlockActivators) {
  const AcDbObjectId duct = AddProduct(Duct(100));
  EXPECT_TRUE(Preview(duct).drew);
  EXPECT_FALSE(Preview(duct, kAcGiStandardDisplay, AcGeVector3d(0, 0, -1)).drew);
  EXPECT_FALSE(Preview(duct, kAcGiStandardDisplay, AcGeVector3d(1, 1, 1)).drew);
  // About 0.6 degrees off the vertical is already no plan view.
  EXPECT_FALSE(Preview(duct, kAcGiStandardDisplay, AcGeVector3d(0, 0.01, 1)).drew);
  const AcDbObjectId activator = AddProduct(Duct(100), new MvAcBlockActivator);
  EXPECT_FALSE(Preview(activator).drew);
  SetupPreview2D(false);
  EXPECT_FALSE(Preview(duct).drew);
}

TEST_F(PlanPreview, ASmallCircularStraightIsOneLineAtItsElevationInEveryRegeneration) {
  const AcDbObjectId id = AddProduct(Duct(100, 300));
  // Any linetype other than ByLayer will do; it shows that the line takes the entity's own
  // linetype and not a default.
  entityLinetype = Linetype(L"AERODUX_HIDDEN");
  for (const AcGiRegenType type : {kAcGiStandardDisplay, kAcGiHideOrShadeCommand, kAcGiRenderCommand, kAcGiForExplode}) {
    const Drawn drawn = Preview(id, type);
    EXPECT_TRUE(drawn.drew) << type;
    const auto lines = drawn.Polylines();
    ASSERT_EQ(lines.size(), 1u) << type;
    ExpectLine(lines[0], {0, 0, 300}, {1000, 0, 300});
    // No floor model: "AERODUX_CONTINUOUS", so the entity's own linetype.
    EXPECT_EQ(lines[0].traits.linetypeId, entityLinetype);
  }
}

// Drawing in a hide or shade regeneration shows that the fast path was taken, as the full path
// declines there. The centre line comes first, then the sides at half the diameter, 200 / 2 = 100,
// and then the two ends.
TEST_F(PlanPreview, AWideCircularStraightGetsSidesEndsAndACentreLine) {
  const AcDbObjectId id = AddProduct(Duct(200, 300));
  const Drawn drawn = Preview(id, kAcGiHideOrShadeCommand);
  EXPECT_TRUE(drawn.drew);
  const auto lines = drawn.Polylines();
  ASSERT_EQ(lines.size(), 5u);
  ExpectLine(lines[0], {0, 0, 300}, {1000, 0, 300});
  EXPECT_EQ(lines[0].traits.linetypeId, Linetype(L"AERODUX_CENTERLINE"));
  ExpectLine(lines[1], {0, 100, 300}, {1000, 100, 300});
  ExpectLine(lines[2], {0, -100, 300}, {1000, -100, 300});
  ExpectLine(lines[3], {0, -100, 300}, {0, 100, 300});
  ExpectLine(lines[4], {1000, -100, 300}, {1000, 100, 300});
  for (size_t i = 1; i < 5; ++i) EXPECT_EQ(lines[i].traits.linetypeId, Linetype(L"ByLayer")) << i;
}

// The first size decides, not the second: 100 stays within the single-line limit of 125, and 200
// with 160 puts the sides at 100 and not at 80.
TEST_F(PlanPreview, AMeasureUnitTakesTheFastPathWithItsDuctDiameter) {
  auto* unit = new VCircMeasureUnit(100, 80, 300);
  ASSERT_TRUE(unit->SetDiscipline("Ventilation"));
  unit->situation.origin = AcGePoint3d(150, 0, 0);
  const Drawn single = Preview(AddProduct(unit), kAcGiHideOrShadeCommand);
  EXPECT_TRUE(single.drew);
  const auto line = single.Polylines();
  ASSERT_EQ(line.size(), 1u);
  ExpectLine(line[0], {0, 0, 0}, {300, 0, 0});

  auto* wide = new VCircMeasureUnit(200, 160, 300);
  ASSERT_TRUE(wide->SetDiscipline("Ventilation"));
  wide->situation.origin = AcGePoint3d(150, 0, 0);
  const auto lines = Preview(AddProduct(wide), kAcGiHideOrShadeCommand).Polylines();
  ASSERT_EQ(lines.size(), 5u);
  ExpectLine(lines[1], {0, 100, 0}, {300, 100, 0});
}

TEST_F(PlanPreview, ARectangularStraightOnItsSideIsAsWideAsItsSectionIsHigh) {
  auto* duct = new VRectStraight(300, 500, 1000);  // height 300, width 500
  // The section's second axis points straight up, so the height of 300 lies across the plan and
  // the sides fall at 150 either side of the axis, where the width of 500 would give 250.
  duct->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1));
  const Drawn drawn = Preview(AddProduct(duct), kAcGiHideOrShadeCommand);
  EXPECT_TRUE(drawn.drew);
  const auto lines = drawn.Polylines();
  ASSERT_EQ(lines.size(), 4u);
  ExpectLine(lines[0], {-500, 150, 0}, {500, 150, 0});
  ExpectLine(lines[1], {-500, -150, 0}, {500, -150, 0});
}

TEST_F(PlanPreview, ATurnedRectangularStraightAndAnInsulatedOneTakeTheFullPath) {
  auto* turned = new VRectStraight(300, 500, 1000);
  // At 45 degrees the section lies neither flat nor on its side, so neither of its sizes is the
  // width in plan.
  const double c = std::cos(kPi / 4);
  turned->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, c, c));
  const AcDbObjectId turnedId = AddProduct(turned);
  EXPECT_FALSE(Preview(turnedId, kAcGiHideOrShadeCommand).drew);
  EXPECT_TRUE(Preview(turnedId).drew);

  // A plain duct of 100 takes the fast path, so the insulation alone is what sends this one down
  // the full path.
  VCircStraight* insulated = Duct(100);
  insulated->insulation = std::make_unique<MvInsulation>();
  insulated->insulation->AddSingleLayerSegment(20, true, true);
  const AcDbObjectId insulatedId = AddProduct(insulated);
  EXPECT_FALSE(Preview(insulatedId, kAcGiHideOrShadeCommand).drew);
  EXPECT_TRUE(Preview(insulatedId).drew);
}

TEST_F(PlanPreview, TheFullPathDrawsTheOutlineAtTheCrossPointElevationAndLeavesNoOutlineObject) {
  auto* box = new OutlineTestBox;  // 300 x 200 x 100
  box->situation.origin = AcGePoint3d(1000, 2000, 700);
  const AcDbObjectId id = AddProduct(box);
  // Drawn repeatedly so that outline objects left by one drawing would add up in the count below.
  for (int i = 0; i < 3; ++i) {
    const Drawn drawn = Preview(id);
    EXPECT_TRUE(drawn.drew);
    const auto lines = drawn.Polylines();
    ASSERT_EQ(lines.size(), 1u);
    for (const AcGePoint3d& p : lines[0].points) {
      // The outline lies at the height of the product's origin, not at the top (750) or the bottom
      // (650) of the box.
      EXPECT_NEAR(p.z, 700, 1e-9);
      EXPECT_NEAR(std::fabs(p.x - 1000), 150, 1e-6);
      EXPECT_NEAR(std::fabs(p.y - 2000), 100, 1e-6);
    }
  }
  EXPECT_EQ(PreviewObjects(), 0u);
  EXPECT_EQ(outline_test::LinetypeNames(Preview2DDatabase()).size(), 10u);
}

TEST_F(PlanPreview, AnUnchangedProductsOutlineComesFromWhatItsEntityKeptAndAChangedOneIsBuiltAgain) {
  auto* box = new OutlineTestBox;
  box->situation.origin = AcGePoint3d(1000, 2000, 700);
  const AcDbObjectId id = AddProduct(box);
  const Drawn first = Preview(id);
  ASSERT_TRUE(first.drew);
  // The counter runs on across all tests in the process, so only its change from here on means
  // anything.
  const int built = OutlineTestBox::draws;
  ASSERT_GT(built, 0);

  const std::int64_t reused = MvAcBodyCache::OutlinesReused();
  const Drawn again = Preview(id);
  EXPECT_TRUE(again.drew);
  EXPECT_EQ(OutlineTestBox::draws, built);
  EXPECT_EQ(MvAcBodyCache::OutlinesReused(), reused + 1);
  EXPECT_EQ(PreviewObjects(), 0u);
  const auto& kept = again.recorder.items();
  ASSERT_EQ(kept.size(), first.recorder.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].kind, first.recorder.items()[i].kind);
    // Compared exactly, without a tolerance: the kept outline has to give the very same points.
    EXPECT_EQ(kept[i].points, first.recorder.items()[i].points);
    EXPECT_EQ(kept[i].traits.linetypeId, first.recorder.items()[i].traits.linetypeId);
  }

  // The product moved through its entity opened for write: the outline is built again,
  // in the new place.
  MvAcEntity* writer = OpenMvAcEntity(id, AcDb::kForWrite);
  ASSERT_NE(writer, nullptr);
  // The change has to fall between opening for write and closing, as that is how the entity learns
  // that what it kept is out of date.
  box->situation.origin = AcGePoint3d(4000, 2000, 700);
  writer->close();
  const auto moved = Preview(id).Polylines();
  EXPECT_GT(OutlineTestBox::draws, built);
  ASSERT_EQ(moved.size(), 1u);
  for (const AcGePoint3d& p : moved[0].points) EXPECT_NEAR(std::fabs(p.x - 4000), 150, 1e-6);
}

// Each case is checked twice: the answer of ProjectsPreview2DOutline, and then what a real drawing
// does to the body counters. The plan case of the box can come only once, because the entity keeps
// that body and a second drawing would build none.
TEST_F(PlanPreview, ItTellsWhichDrawingsProjectAnOutlineFromABody) {
  const AcDbObjectId box = AddProduct(new OutlineTestBox);
  const AcDbObjectId wide = AddProduct(Duct(200));
  // A narrow rising duct takes the full path, but as one line, without a body.
  VCircStraight* rising = Duct(100);
  // Rising at 45 degrees keeps the duct off the fast path, while its diameter of 100 still makes
  // it a single line.
  rising->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 1).normal(), AcGeVector3d(0, 1, 0));
  const AcDbObjectId single = AddProduct(rising);
  const AcDbObjectId activator = AddProduct(new OutlineTestBox, new MvAcBlockActivator);
  struct Case {
    const char* what;
    AcDbObjectId id;
    AcGiRegenType type;
    AcGeVector3d view;
    bool projects;
  };
  const AcGeVector3d plan = AcGeVector3d::kZAxis;
  for (const Case& c : {Case{"box in plan", box, kAcGiStandardDisplay, plan, true},
                        Case{"box seen from below", box, kAcGiStandardDisplay, -plan, false},
                        Case{"box in 3D", box, kAcGiStandardDisplay, AcGeVector3d(1, 1, 1), false},
                        Case{"box shaded", box, kAcGiHideOrShadeCommand, plan, false},
                        Case{"box for proxy graphics", box, kAcGiSaveWorldDrawForProxy, plan, false},
                        Case{"straight on the fast path", wide, kAcGiStandardDisplay, plan, false},
                        Case{"single-line duct", single, kAcGiStandardDisplay, plan, false},
                        Case{"block activator", activator, kAcGiStandardDisplay, plan, false}}) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, c.id, AcDb::kForRead), Acad::eOk);
    MvAcBodyBuildParams params;
    const bool projects = ProjectsPreview2DOutline(AcGiRecordingViewport(c.view), c.type, entity, params);
    entity->close();
    EXPECT_EQ(projects, c.projects) << c.what;
    if (projects) {
      EXPECT_EQ(params, MvAcBodyBuildParams::Current(8, MvAcisModeler::kPlain, true)) << c.what;
    }
    // What it tells is what the drawing does: a body built for the outline, or none.
    const int draws = OutlineTestBox::draws;
    // Both counters are read after the question was asked, so only what the drawing builds is
    // counted.
    const std::int64_t built = MvAcBodyCache::Missed();
    Preview(c.id, c.type, c.view);
    EXPECT_EQ(MvAcBodyCache::Missed() > built, c.projects) << c.what;
    if (c.id == box) {
      EXPECT_EQ(OutlineTestBox::draws > draws, c.projects) << c.what;
    }
  }
  SetupPreview2D(false);
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, box, AcDb::kForRead), Acad::eOk);
  MvAcBodyBuildParams params;
  // The same box and view gave true above; only the switch has changed.
  EXPECT_FALSE(ProjectsPreview2DOutline(AcGiRecordingViewport(plan), kAcGiStandardDisplay, entity, params));
  entity->close();
}

// Two equal boxes in two entities: one is drawn the ordinary way as the reference, the other has
// its body built beforehand. Sharing one entity would not do, since its first drawing would
// already have kept an outline.
TEST_F(PlanPreview, AnOutlineBodyBuiltAheadDrawsTheOutlineItsDrawingBuildsAndIsNotBuiltAgain) {
  const auto makeBox = [] {
    auto* box = new OutlineTestBox;
    EXPECT_TRUE(box->SetDiscipline("Ventilation"));
    // Turned in plan, so that the outline's points are not all round numbers.
    box->situation = MvSituation(AcGePoint3d(1000, 2000, 700), AcGeVector3d(1, 1, 0).normal(),
                                 AcGeVector3d(-1, 1, 0).normal());
    return box;
  };
  const AcDbObjectId own = AddProduct(makeBox());
  const AcDbObjectId ahead = AddProduct(makeBox());
  const Drawn drawn = Preview(own);
  ASSERT_TRUE(drawn.drew);

  const AcGiRecordingViewport plan(AcGeVector3d::kZAxis);
  MvAcEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, ahead, AcDb::kForRead), Acad::eOk);
  // The job carries the build through three steps in this order: the entity fills it in,
  // RunBodyBuild works from the job and a modeler without being handed the entity, and
  // KeepBodyBuild gives the result back to the entity.
  MvAcBodyBuildJob job;
  ASSERT_TRUE(entity->PlanOutlineBuild(plan, kAcGiStandardDisplay, job));
  ASSERT_NE(job.source, nullptr);
  MvAcisModeler modeler;
  MvAcEntity::RunBodyBuild(modeler, job);
  EXPECT_EQ(job.outcome, MvAcBodyBuildJob::Outcome::kBuilt);
  entity->KeepBodyBuild(job);
  MvAcBodyBuildJob again;
  // With the body kept there is nothing left to plan, so a second request is turned down.
  EXPECT_FALSE(entity->PlanOutlineBuild(plan, kAcGiStandardDisplay, again));
  entity->close();

  // Read after the build ahead, so that any growth below can come only from the drawing.
  const int draws = OutlineTestBox::draws;
  const Drawn fromAhead = Preview(ahead);
  EXPECT_TRUE(fromAhead.drew);
  EXPECT_EQ(OutlineTestBox::draws, draws);
  const auto lines = fromAhead.Polylines();
  ASSERT_EQ(lines.size(), drawn.Polylines().size());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].points, drawn.Polylines()[i].points) << i;
}

// The plain body succeeds before the insulated one throws. Even so, nothing may reach the viewport
// and no outline object may stay behind, because the caller will draw the body instead and a half
// outline would show beneath it.
TEST_F(PlanPreview, AProductWhoseBodyThrowsIsLeftToDrawItsBody) {
  const Drawn drawn = Preview(AddProduct(new OutlineTestThrowingBox));
  EXPECT_FALSE(drawn.drew);
  EXPECT_TRUE(drawn.Polylines().empty());
  EXPECT_EQ(PreviewObjects(), 0u);
}

// A tee along x whose branch (joint 1) is connected and rises at the slope.
VCircTee* RisingTee(double slope, bool connected = true) {
  auto* tee = new VCircTee;
  tee->SetDiscipline("Ventilation");
  tee->SetData({{"diameter1", 200}});
  // The slope is the sine of the rise, so the branch direction has exactly the slope as its z: 0.5
  // stands for 30 degrees.
  const double angle = std::asin(slope);
  tee->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0),
                               AcGeVector3d(0, std::cos(angle), std::sin(angle)));
  if (connected) {
    auto* connection = new MvProductConnection;
    connection->jointIndex = 1;
    tee->connections.Append(connection);
  }
  return tee;
}

TEST_F(PlanPreview, ABranchRisingAtASlopeCutsTheRegionBelowIt) {
  struct Case {
    double slope;
    bool cut;
  };
  // Only a moderate slope cuts: the level and nearly level branches do not, and neither do the
  // steep ones from 0.9 up.
  for (const Case c : {Case{0.5, true}, Case{0.9, false}, Case{0.95, false}, Case{0.01, false}, Case{0.0, false}}) {
    std::unique_ptr<VCircTee> tee(RisingTee(c.slope));
    AModeler::Body cut;
    EXPECT_EQ(MakePreviewCutBody(tee.get(), cut), c.cut) << c.slope;
    EXPECT_EQ(!cut.isNull(), c.cut) << c.slope;
    if (!c.cut) continue;
    // The disc of diameter 200 at the branch joint, swept 2000 straight down: the sweep
    // ends level, 2000 below the joint.
    const AcGePoint3d joint = tee->GetGlobalJointPosition(1);
    double lowest = 1e300, highest = -1e300;
    for (AModeler::Vertex* v = cut.vertexList(); v != nullptr; v = v->next()) {
      lowest = std::min(lowest, v->point().z);
      highest = std::max(highest, v->point().z);
    }
    // The disc stands square to the branch, so its upper rim is the radius times the cosine of the
    // rise above the joint: for 0.5 that is 100 * sqrt(0.75), about 86.6.
    EXPECT_NEAR(highest, joint.z + 100 * std::sqrt(1 - c.slope * c.slope), 1e-6);
    EXPECT_NEAR(lowest, joint.z - 2000, 1e-6);
  }
  // An unconnected branch cuts nothing.
  std::unique_ptr<VCircTee> loose(RisingTee(0.5, false));
  AModeler::Body cut;
  EXPECT_FALSE(MakePreviewCutBody(loose.get(), cut));
}

TEST_F(PlanPreview, AFlexibleDuctShowsItsCurveAsCentreLinePieces) {
  auto* flex = new VCircFlex(200);
  EXPECT_TRUE(flex->SetDiscipline("Ventilation"));
  AcGePoint3dArray control;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 300), AcGePoint3d(1500, 0, 300), AcGePoint3d(1500, 1500, 300),
                               AcGePoint3d(3000, 1500, 300)}) {
    control.append(p);
  }
  flex->SetControlPoints(control, true);
  const Drawn drawn = Preview(AddProduct(flex));
  EXPECT_TRUE(drawn.drew);
  // 16 of its curve points, at its elevation.
  size_t pieces = 0;
  for (const AcGiRecordedItem& line : drawn.Polylines()) {
    // The duct may draw other lines besides its curve; only those in the centre line's linetype
    // are counted.
    if (line.traits.linetypeId != Linetype(L"AERODUX_CENTERLINE")) continue;
    ++pieces;
    ASSERT_EQ(line.points.size(), 2u);
    for (const AcGePoint3d& p : line.points) EXPECT_NEAR(p.z, 300, 1e-9);
  }
  // Sixteen points in a row make fifteen pieces between neighbours.
  EXPECT_EQ(pieces, 15u);
}

// The last leg goes 259.8 along and 150 up, which is 300 long with a slope of 0.5, the very value
// at which the tee does cut.
TEST_F(PlanPreview, AFlexibleDuctNeverCuts) {
  // Its connected end rises at 30°, as the tee's branch that cuts.
  VCircFlex flex(200);
  AcGePoint3dArray control;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0), AcGePoint3d(600, 0, 0),
                               AcGePoint3d(600 + 300 * std::sqrt(0.75), 0, 150)}) {
    control.append(p);
  }
  flex.SetControlPoints(control, true);
  auto* connection = new MvProductConnection;
  connection->jointIndex = 1;
  flex.connections.Append(connection);
  AcGeVector3d rising = flex.GetGlobalJointSituation(1).xAxis;
  // Secures the premise: if the end did not rise like the tee's branch, finding no cut would say
  // nothing about flexible ducts.
  ASSERT_NEAR(rising.normalize().z, 0.5, 1e-9);
  AModeler::Body cut;
  EXPECT_FALSE(MakePreviewCutBody(&flex, cut));
  EXPECT_TRUE(cut.isNull());
}

}  // namespace
