/*
 * Draws the hood by stacking an angle-cut upper box on the lower box of its base.
 */
#include "products/terminal/VRectBoxAngledRoofTop.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VRectBoxAngledRoofTop, "VRectBoxAngledRoofTop", "VRectRoofTop")

void VRectBoxAngledRoofTop::GetGraphicalChain(MvGraphicalChain& chain) {
  AddLowerBox(chain);
  chain.AddAngledBoxLink(length1, height1, width1);
}
