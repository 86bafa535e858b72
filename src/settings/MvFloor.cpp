/*
 * Converts the 3200 mm default once, at construction; the height stays a plain number after that.
 */
#include "settings/MvFloor.h"

#include "settings/MvRegUnits.h"

MvFloor::MvFloor() : height(MvRegUnits::MeasureValue(kDefaultHeightMm)) {}
