#include "products/terminal/VCircNetGrille.h"

MV_DEFINE_CLASS(VCircNetGrille, "VCircNetGrille", "VCircDiffusorCirc")
