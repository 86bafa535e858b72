/*
 * Ties the record to its registered name, which also names its XML list element.
 */
#include "dataproduct/MvXMLJoints.h"

MV_DEFINE_CLASS(MvXMLJoints, "MvXMLJoints", "MvXMLstorable")
