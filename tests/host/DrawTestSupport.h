// What the entity drawing tests share: a box product that builds its own body and
// records the resolution of every build, the project's display switches set to a known
// state, and a product entity drawn once into a recorder at a chosen regeneration type.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcGiRecordingSession.h"
#include "product/MvAcisModeler.h"
#include "host/MvAcEntity.h"
#include "settings/MvAcMain.h"
#include "joint/MvRectJoint.h"
#include "product/VProduct.h"
#include "settings/MvProjectSettings.h"

// A box of height (z) x width (y) x length (x) centred on its origin, with a
// rectangular joint at each end pointing out of it.
class DrawTestBox : public VProduct {
  MV_DECLARE_CLASS(DrawTestBox)

  DrawTestBox() = default;
  DrawTestBox(double h, double w, double l);

  bool Draw(MvAcisModeler* modeler) override {
    builtAt.push_back(modeler->GetResolution());
    if (refused) throw AModeler::eBooleanFailed;
    modeler->MakeCenteredBox(height, width, length, AcGeMatrix3d::kIdentity);
    return true;
  }

  double height = 200, width = 400, length = 1000;
  bool refused = false;      // the modeler refuses the body, as it throws its error code
  std::vector<int> builtAt;  // the context's resolution at every build
};

namespace drawtest {

// Registers every model class, the test classes and the entity class (once).
void RegisterClasses();

// The display switches off, resolution 16, labels of height 100 by calculation number.
void ResetSettings();

struct Drawing {
  bool complete = false;  // what the world drawing answered
  AcGiGeometryRecorder recorder;

  // Copies, so that they outlive a drawing made for one look.
  std::vector<AcGiRecordedItem> Of(AcGiRecordedItem::Kind kind, bool viewport = false) const {
    std::vector<AcGiRecordedItem> out;
    for (const AcGiRecordedItem& item : recorder.items()) {
      if (item.kind == kind && item.fromViewportDraw == viewport) out.push_back(item);
    }
    return out;
  }
};

// A test of entity drawing: the classes registered, the settings reset before and after,
// and a drawing that is the working database meanwhile.
class DrawingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterClasses(); }
  void SetUp() override {
    ResetSettings();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    ResetSettings();
  }

  AcDbDatabase db;
};

// The entity's world drawing alone (withViewport false) or the host's whole drawing of
// it, looking from the direction. plot regenerates for plotting.
Drawing Draw(const AcDbObjectId& id, AcGiRegenType type, bool withViewport = false,
             const AcGeVector3d& view = AcGeVector3d::kZAxis, bool plot = false);

}  // namespace drawtest
