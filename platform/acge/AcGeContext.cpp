/*
 * Defines the single tolerance object that default tolerance arguments refer to.
 */
#include "acge/AcGeContext.h"

AcGeTol AcGeContext::gTol;
