/*
 * Defines the class record of VTransferClipEnd, a child of VTransferEnd rather than of a shape
 * class.
 */
#include "joint/VTransferClipEnd.h"

MV_DEFINE_CLASS(VTransferClipEnd, "VTransferClipEnd", "VTransferEnd")
