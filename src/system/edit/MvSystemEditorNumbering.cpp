// The numbering of a system's products through the numbering walk.
#include "product/MvProductTable.h"
#include "system/edit/MvProductNoAlgorithm.h"
#include "system/edit/MvSystemEditor.h"

// A null table or start ends the call quietly with nothing numbered; startJoint goes to the walk
// unchecked.
void MvSystemEditor::AssignCalcNo(MvProductTable* table, MvProduct* start, int startJoint, bool numberAirDevices) {
  if (table == nullptr || start == nullptr) return;
  // Settings not assigned below, such as renumber, nextNumber and keyKind, keep the algorithm's
  // own defaults, so changing a default there can reach this numbering too.
  MvProductNoAlgorithm numbering(table, true);
  numbering.ignoreExisting = true;
  numbering.numberAirDevices = numberAirDevices;
  numbering.numberedTable = table;
  numbering.Run(start, startJoint);
}

void MvSystemEditor::AssignProductNo(MvProductTable* table, MvProduct* start, int startJoint, bool numberAirDevices,
                                     bool numberCircular, bool numberRectangular, bool numberFlatOval,
                                     bool productNumbers, bool renumber, bool ignoreExisting, int startNumber,
                                     int keyKind) {
  if (table == nullptr || start == nullptr) return;
  MvProductNoAlgorithm numbering(table, false);
  numbering.renumber = renumber;
  numbering.ignoreExisting = ignoreExisting;
  numbering.productNumbers = productNumbers;
  numbering.numberAirDevices = numberAirDevices;
  numbering.numberCircular = numberCircular;
  numbering.numberRectangular = numberRectangular;
  numbering.numberFlatOval = numberFlatOval;
  // No range is imposed here: a zero or negative startNumber reaches the algorithm as given.
  numbering.nextNumber = startNumber;
  numbering.keyKind = keyKind;
  numbering.numberedTable = table;
  // Options must all be set before this call; the numbering object is local, so its settings do
  // not carry over to another call.
  numbering.Run(start, startJoint);
}
