// Diagrams made by their stored kind number, for the readers of records that file the
// kind ahead of a diagram, and copies made through a diagram's own record.
#pragma once

#include <memory>

#include "calc/MvDiagram.h"

// The kind a stored kind number is read as: standard and sound-point diagrams as
// themselves, every other number (the plain kind among them) as a grille diagram.
int ReadDiagramKind(int stored);
// Whether a diagram of the kind reads back as itself. The plain kind has no layout of its
// own in a record: a reader would take it for a grille.
bool IsFiledDiagramKind(int kind);
// A new empty diagram of the kind the stored number is read as; owned by the caller.
std::unique_ptr<MvDiagram> NewDiagramOfKind(int stored);
// A new diagram of the same kind holding the diagram's current record (written and read
// back through a copy filer); null when the record does not read back. Owned by the
// caller.
std::unique_ptr<MvDiagram> CopyDiagram(const MvDiagram& diagram);
