// Reading the items of a terminal's record: every item must read, and a record that
// fails part-way is refused as a whole.
#pragma once

#include "filing/MvDef.h"
#include "filing/MvFiler.h"

// Reads one item; throws MvDef::eRecordRefused when it cannot be read.
template <class T>
void ReadTerminalItem(MvFiler* filer, T* value) {
  if (filer->ReadItem(value) != MvDef::eOk) throw MvDef::eRecordRefused;
}
