// The dynamic-geometry definitions of products copied into another drawing (a block
// write-out, an insert): the products' records name their leaf by handle, which names
// nothing there, so the leaves go along into the destination's tree under their keys and
// the copies are bound to them. A copy within one drawing keeps naming the leaf it named.
#pragma once

class AcDbIdMapping;

// Before anything is cloned by a write-out of the whole drawing or an insert: the leaves
// the model space's products name (for the write-out every leaf of the source's tree)
// put into the destination's tree, so that they are filed before the products that name
// them; a leaf the destination holds under the same keys stands for the copied one, and
// each pair (source level or leaf, destination's) enters the map as one not cloned.
void MvAcCopyModelSpaceDefinitions(AcDbIdMapping& idMap);
// Before the translation: the same for the leaves of the copied products not put there
// yet.
void MvAcCopyProductDefinitions(AcDbIdMapping& idMap);
// After the translation: every copied dynamic-geometry product names the destination's
// leaf of its source's definition, and its joints are made from it again.
void MvAcBindCopiedProductDefinitions(const AcDbIdMapping& idMap);
