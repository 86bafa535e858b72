/*
 * Defines the class record of VTransferFemale, a child of VTransferEnd.
 */
#include "joint/VTransferFemale.h"

MV_DEFINE_CLASS(VTransferFemale, "VTransferFemale", "VTransferEnd")
