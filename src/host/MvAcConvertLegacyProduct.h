// The conversion of the circular tees, crosses and saddles of older releases, whose
// branch always left at 45 degrees, into their current classes: every product read from
// a drawing passes through MvAcConvertLegacyProduct. The new product gets the legacy
// product's base record (placement, joints, connections, handle and the other base
// fields) and its measures under the current parameter names; the drawing holds the new
// class from its next save on.
//
// The classes are found by their registered names, so subclasses of a legacy class
// convert too, and a build that registers none of them converts nothing.
#pragma once

class MvProduct;

// Null for null; the product itself when it is of no legacy class; otherwise a new
// product of the current class (owned by the caller) and the legacy product deleted.
// A failing read of the base record throws MvDef::ErrorStatus; the legacy product is
// then deleted too.
MvProduct* MvAcConvertLegacyProduct(MvProduct* product);

// Copies the MvProduct part of the source's record into the target, whatever their
// classes; the target's own fields keep their values. Throws MvDef::ErrorStatus when
// the base record cannot be read.
void MvAcCopyBaseProductData(MvProduct* source, MvProduct* target);
