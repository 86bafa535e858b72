/*
 * Allocates the blank record from which a grip is built.
 */
#include "host/MvAcGripData.h"

AcDbGripData* InitGripData() { return new AcDbGripData; }
