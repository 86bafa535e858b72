/*
 * Draws the grille as two stacked links, the cylinder starting where the cone ends.
 */
#include "products/terminal/VCircNetGrille.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VCircNetGrille, "VCircNetGrille", "VCircDiffusorCirc")

void VCircNetGrille::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.AddConicPipeLink(diameter2.GetWidth(), diameter1.GetWidth(), height2);
  chain.AddPipeLink(diameter1.GetWidth(), height1);
}
