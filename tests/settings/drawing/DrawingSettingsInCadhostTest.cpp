// A drawing's settings object taken through the host: stored in a new drawing, opened
// and saved again by cadhost with the module loaded, and written as DXF that an
// independent DXF library audits.
#include <gtest/gtest.h>

#include <string>

#include "arx/AcDbDatabase.h"
#include "settings/MvAcDrawingSettings.h"
#include "settings/MvDrawingSettings.h"
#include "support/TestSupport.h"

namespace {

// The system interpreter: the one that has the Debian ezdxf package.
constexpr const char* kPython = "/usr/bin/python3";

}  // namespace

// Writes known values to a drawing, lets a separate cadhost process open and save it, and reads
// the result back here. A field lost on either side fails the comparison.
TEST(DrawingSettingsInCadhost, SurviveOpenAndSaveAndPassTheDxfAudit) {
  // The class has to be registered before its objects can be created in, or read from, a drawing.
  MvAcDrawingSettings::rxInit();
  aerodux::test::TempDir dir;
  const auto made = dir / "made.drw";
  const auto saved = dir / "saved.drw";
  const auto dxf = dir / "saved.dxf";
  {
    AcDbDatabase db;
    auto* object = new MvAcDrawingSettings;
    MvDrawingSettings* settings = object->GetSettings();
    settings->firstProjection.cutHeight = 1750.0;
    settings->firstProjection.targetBlockName = "OUTLINE";
    settings->secondProjection.drawHatches = true;
    // GetFloor adds the floor when it is missing, whereas FindFloor, used for the check below,
    // just looks it up.
    MvFloor* floor = settings->floorModel.GetFloor("Plan 2");
    floor->level = 3400.0;
    floor->floorValues["area"] = 120.5;
    settings->floorModel.SetDatumLevel(2);
    MvAcDrawingSettings::StoreDrawingSettingsObject(&db, object);
    // The drawing owns the object from here on, so it is closed and not deleted, and closed before
    // the drawing is saved.
    object->close();
    ASSERT_EQ(db.saveAs(made.wstring().c_str()), Acad::eOk);
  }

  const auto run = aerodux::test::RunProcess(
      aerodux::test::BinPath("cadhost"),
      {"-c", "OPEN " + made.string() + "; SAVE " + saved.string() + "; DXFOUT " + dxf.string() + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The exit code alone would not show that the SAVE command ran.
  ASSERT_NE(run.output.find("Saved " + saved.string()), std::string::npos) << run.output;

  // With false the database starts without default contents, as readDwgFile is about to fill it.
  AcDbDatabase back(false);
  ASSERT_EQ(back.readDwgFile(saved.wstring().c_str()), Acad::eOk)
      << std::string(back.fileErrorText().begin(), back.fileErrorText().end());
  MvAcDrawingSettings* object = MvAcDrawingSettings::GetDrawingSettingsObject(&back);
  ASSERT_NE(object, nullptr);
  const MvDrawingSettings* settings = object->GetSettings();
  EXPECT_EQ(settings->firstProjection.cutHeight, 1750.0);
  EXPECT_EQ(settings->firstProjection.targetBlockName, "OUTLINE");
  EXPECT_TRUE(settings->secondProjection.drawHatches);
  const MvFloor* floor = settings->floorModel.FindFloor("Plan 2");
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->level, 3400.0);
  EXPECT_EQ(floor->floorValues.at("area"), 120.5);
  EXPECT_EQ(settings->floorModel.GetDatumLevel(), 2);
  object->close();

  const auto audit = aerodux::test::RunProcess(
      kPython, {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/AuditDxf.py", dxf.string()});
  // Three things are asked of the audit: a clean exit, a count of zero errors, and the DXF name of
  // the settings class. The last one would be missing if the object had been dropped on the way
  // out.
  EXPECT_EQ(audit.exitCode, 0) << audit.output;
  EXPECT_NE(audit.output.find("errors 0\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("MV_AERODUX_DRAWING_SETTINGS"), std::string::npos) << audit.output;
}
