// How the room exchange sees a terminal: where it stands, how it is turned, and whether it
// belongs to a room. Nothing here changes the product.
#pragma once

#include "acge/AcGePoint3d.h"

class MvProduct;
class MvSpace;

// The point the comfort program places the product at: its centre, for a terminal at the
// height of its lower side (VTerminal::HeightBottom); a box-shaped low-impulse unit on a
// circular duct moves by "distance" along its y axis, a cylindrical one by "height1"
// along its z axis and back by "distance" along its y axis.
AcGePoint3d GetProductPosition(MvProduct* product);

// Degrees from the world X axis to the product's x axis, counter-clockwise about the
// world Z axis, in [0, 360); less the extended-data value "TransRot" of "KLIMORA" when it
// reads as a number (locale-free), with 360 added once to a result below 0.
double GetProductRotation(MvProduct* product);

// Whether the product's centre lies between the room's floor and its total height "A",
// each widened by margin, and at least one corner of the square of half-side margin
// around the centre lies inside the boundary (even-odd).
bool IsProductInSpace(MvProduct* product, const MvSpace& room, double margin);
