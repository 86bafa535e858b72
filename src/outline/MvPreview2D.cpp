#include "outline/MvPreview2D.h"

#include <memory>

#include "arx/AcDbDatabase.h"
#include "settings/MvRegistryAccess.h"

namespace {

std::unique_ptr<AcDbDatabase>& PreviewDatabase() {
  static std::unique_ptr<AcDbDatabase> database;
  return database;
}

}  // namespace

void SetupPreview2D(bool enable) {
  std::unique_ptr<AcDbDatabase>& database = PreviewDatabase();
  if (!enable) {
    database.reset();
    return;
  }
  if (database != nullptr || ReadRegistryStringCU("Software\\Mervik\\Aerodux", "Preview2D") == "OFF") return;
  // A side database: it belongs to no document.
  database = std::make_unique<AcDbDatabase>(true, true);
}

bool IsPreview2DEnabled() { return PreviewDatabase() != nullptr; }

AcDbDatabase* Preview2DDatabase() { return PreviewDatabase().get(); }

bool DrawPreview2D(AcGiViewportDraw*, AcDbEntity*) { return false; }
