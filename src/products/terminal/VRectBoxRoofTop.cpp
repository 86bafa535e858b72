/*
 * Draws the hood by stacking a plain upper box on its base's lower box.
 */
#include "products/terminal/VRectBoxRoofTop.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VRectBoxRoofTop, "VRectBoxRoofTop", "VRectRoofTop")

void VRectBoxRoofTop::GetGraphicalChain(MvGraphicalChain& chain) {
  AddLowerBox(chain);
  chain.AddBoxLink(length1, height1, width1);
}
