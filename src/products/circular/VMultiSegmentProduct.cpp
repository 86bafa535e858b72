/*
 * Registers the class under VProduct and gives both point-adding operations empty bodies.
 */
#include "products/circular/VMultiSegmentProduct.h"

MV_DEFINE_CLASS(VMultiSegmentProduct, "VMultiSegmentProduct", "VProduct")

void VMultiSegmentProduct::AddSegment(int, AcGePoint3d) {}

void VMultiSegmentProduct::AddWorldSegment(int, AcGePoint3d) {}
