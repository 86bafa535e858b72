/*
 * Holds the shared 2D origin, constant-initialised before dynamic initialisers run.
 */
#include "acge/AcGePoint2d.h"

const AcGePoint2d AcGePoint2d::kOrigin(0.0, 0.0);
