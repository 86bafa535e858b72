/*
 * Turns stored kind numbers into diagram objects and copies a diagram by writing its record to a
 * copy filer and reading it back. The factory and the check for filed kinds share one mapping, so
 * they agree.
 */
#include "calc/MvDiagramKinds.h"

#include "calc/MvGrillDiagram.h"
#include "calc/MvSoundPointDiagram.h"
#include "calc/MvStandardDiagram.h"
#include "filing/MvCopyFiler.h"

namespace {
// The record version a copy is read back as: the current one, which OutFields writes.
constexpr int kCurrentRecordVersion = 600;
}  // namespace

int ReadDiagramKind(int stored) {
  return stored == MvDef::eStandardDiagram || stored == MvDef::eSoundPointDiagram ? stored : MvDef::eGrillDiagram;
}

// The mapping must leave the kind unchanged: 3 stays 3, while 2 becomes 1 and gives false.
bool IsFiledDiagramKind(int kind) { return ReadDiagramKind(kind) == kind; }

std::unique_ptr<MvDiagram> NewDiagramOfKind(int stored) {
  switch (ReadDiagramKind(stored)) {
    case MvDef::eStandardDiagram:
      return std::make_unique<MvStandardDiagram>();
    case MvDef::eSoundPointDiagram:
      return std::make_unique<MvSoundPointDiagram>();
    default:
      return std::make_unique<MvGrillDiagram>();
  }
}

std::unique_ptr<MvDiagram> CopyDiagram(const MvDiagram& diagram) {
  std::unique_ptr<MvDiagram> copy = NewDiagramOfKind(diagram.IsKindOf());
  MvCopyFiler filer;
  // The order matters: the read takes what the write put in the filer, and a failed write skips
  // it.
  if (diagram.OutFields(&filer) == 0 || copy->InFields(&filer, kCurrentRecordVersion) == 0) return nullptr;
  return copy;
}
