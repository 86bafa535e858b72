/*
 * Defines the class entry of the radiators' data, based on MvXMLstorable.
 */
#include "products/equipment/MvRadiators.h"

MV_DEFINE_CLASS(MvRadiators, "MvRadiators", "MvXMLstorable")
