// Product systems through cadhost: a run of cadhost with an installation and the system
// probe module (tests/system/probe) over a drawing and a script, the drawing saved at the
// end and its product entities read back here.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "support/TestSupport.h"

class MvProduct;

namespace aerodux::test {

// The sample installation and its drawing Samples/DuctRun.drw.
std::string SampleInstallDir();
std::string SampleDrawing();

// One connection of a product entity, by the other entity's handle.
struct SavedConnection {
  int joint = 0;
  std::string otherHandle;
  int otherJoint = 0;
};

// A product entity of a saved drawing.
struct SavedProduct {
  std::string className;
  std::string productCode;  // the stored dimension name
  std::string handle;
  std::vector<SavedConnection> connections;  // in list order
  // The classes of the hard joints in index order; a flanged flat-oval joint's followed
  // by the kind it replaces ("VFlatOvalFlanged VFlatOvalMale").
  std::vector<std::string> jointKinds;
  // The world positions of those joints, in the same order.
  std::vector<AcGePoint3d> jointPositions;
};

struct SystemRun {
  ProcessResult process;
  // The product entities of model space after the script, in entity order; empty when
  // the drawing could not be saved or read.
  std::vector<SavedProduct> products;
};

// Runs cadhost on the installation with the system probe loaded, opening the drawing
// (none: a new one), then the script's lines (commands and the answers to their
// prompts), then saves the current drawing to a temporary file and quits.
SystemRun RunSystemProbe(const std::string& installDir, const std::string& drawing,
                         const std::vector<std::string>& script);

// A connection to make between two products of a drawing, by their places in the list.
struct DrawingJoin {
  std::size_t first = 0;
  int firstJoint = 0;
  std::size_t second = 0;
  int secondJoint = 0;
};

// Writes a new drawing of one product entity a product (each entity takes its product),
// the products joined as listed once all have their handles, and answers the entities'
// handles in the products' order; empty when it cannot be saved or a join fails.
std::vector<std::string> WriteProductDrawing(const std::filesystem::path& drawing,
                                             const std::vector<MvProduct*>& products,
                                             const std::vector<DrawingJoin>& joins = {});

// The product entities of a drawing file in model space, in entity order; empty when the
// file cannot be read.
std::vector<SavedProduct> ReadSavedProducts(const std::filesystem::path& drawing);

}  // namespace aerodux::test
