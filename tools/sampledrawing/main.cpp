// sampledrawing: writes the installation's sample drawing, a connected circular duct
// run of product entities made from sizes of the sample catalogue, in cadhost's drawing
// format.
//
//   sampledrawing <drawing.drw> <linetypes.lin> <products.qpd>
//
// The drawing holds the program linetypes of the linetype file (those the plan outlines
// are drawn with: centre lines dashed).
// Silent on success; exit status 1 with a message on standard error otherwise.
#include <iostream>
#include <stdexcept>
#include <string>

#include "MvSampleDuctRun.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcRxClass.h"
#include "arx/AcUtText.h"
#include "host/MvAcEntity.h"
#include "settings/MvAcMain.h"
#include "object/MvBuildAllClasses.h"
#include "selector/MvProductBuilder.h"
#include "settings/MvProjectSettings.h"

namespace {

// The drawing is the host's working database while it is made, as in the host.
class WorkingDatabase {
 public:
  explicit WorkingDatabase(AcDbDatabase& db) { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~WorkingDatabase() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  WorkingDatabase(const WorkingDatabase&) = delete;
  WorkingDatabase& operator=(const WorkingDatabase&) = delete;
};

void Save(AcDbDatabase& db, const std::string& path) {
  if (db.saveAs(acut_detail::Utf8ToWide(path).c_str()) != Acad::eOk)
    throw std::runtime_error("cannot save " + path + ": " + acut_detail::WideToUtf8(db.fileErrorText()));
}

// The run is saved, read back and saved again: the drawing then holds what the module
// writes for the products as they read back (classes that do not yet hold their sizes
// read back with other joints, and the graphics saved for proxies follow them).
void WriteSample(const std::string& path, const std::string& linetypes, MvProductBuilder& catalogue) {
  {
    AcDbDatabase db;
    WorkingDatabase working(db);
    MvAddSampleDuctRun(db, catalogue);
    // After the products, which keep the handles they have always had.
    if (db.loadLineTypeFile(L"AERODUX_*", acut_detail::Utf8ToWide(linetypes).c_str()) != Acad::eOk)
      throw std::runtime_error("cannot read the program linetypes of " + linetypes);
    Save(db, path);
  }
  AcDbDatabase db(false);
  WorkingDatabase working(db);
  if (db.readDwgFile(acut_detail::Utf8ToWide(path).c_str()) != Acad::eOk)
    throw std::runtime_error("cannot read " + path + " back: " + acut_detail::WideToUtf8(db.fileErrorText()));
  Save(db, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: sampledrawing <drawing.drw> <linetypes.lin> <products.qpd>\n";
    return 1;
  }
  // What the module's start-up makes for product entities, their system and their
  // catalogue, without the rest of the start-up (installation, registry).
  MvBuildAllClasses();
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  MvAcMain::ProjSettings().SetActiveSystemName("KX1", false, "");
  MvProductBuilder catalogue;
  if (catalogue.ReadFile(argv[3]) != MvDef::eOk) {
    std::cerr << "sampledrawing: cannot read the catalogue " << argv[3] << "\n";
    return 1;
  }
  try {
    WriteSample(argv[1], argv[2], catalogue);
  } catch (const std::exception& error) {
    std::cerr << "sampledrawing: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
