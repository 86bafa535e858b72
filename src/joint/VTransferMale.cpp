/*
 * Defines the class record of VTransferMale, a child of VTransferEnd.
 */
#include "joint/VTransferMale.h"

MV_DEFINE_CLASS(VTransferMale, "VTransferMale", "VTransferEnd")
