/*
 * Supplies the class definition for a record whose behaviour comes from its list template.
 */
#include "dataproduct/MvFlatRepDefinitions.h"

MV_DEFINE_CLASS(MvFlatRepDefinitions, "MvFlatRepDefinitions", "MvXMLstorable")
