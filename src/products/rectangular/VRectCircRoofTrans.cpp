/*
 * Registers the class; its behaviour all comes from VRectCircTrans.
 */
#include "products/rectangular/VRectCircRoofTrans.h"

MV_DEFINE_CLASS(VRectCircRoofTrans, "VRectCircRoofTrans", "VProduct")
