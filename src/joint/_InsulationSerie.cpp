/*
 * Files a series as its number followed by its 16 insulations in array order, with no count in the
 * record.
 */
#include "joint/_InsulationSerie.h"

#include "filing/MvFiler.h"

namespace {
constexpr int kVersion = 600;
}

bool _InsulationSerie::InFields(MvFiler* filer) {
  int value = 0;
  if (filer->ReadItem(&value) != MvDef::eOk) return false;
  id = value;
  // Stops at the first failure; the id and the insulations already read keep their new values.
  for (MvInsulation& insulation : insulations)
    if (!insulation.InFields(filer, kVersion)) return false;
  return true;
}

void _InsulationSerie::OutFields(MvFiler* filer) {
  filer->WriteItem(static_cast<int>(id));
  for (MvInsulation& insulation : insulations) insulation.OutFields(filer);
}
