// The start-up registration of the model classes: every class's ClassInit in one fixed
// order, then the link of the registry tree below MvObject. The registry and the
// prototypes made here live until the process ends.
#pragma once

class MvObjectClass;

// Registers the 349 model classes and links the tree. A second call registers nothing
// again and links whatever class registered itself since.
void MvBuildAllClasses();

// Registers the fifteen dynamic-geometry record classes, then the shape-tree classes
// (MvGeomDataRegisterClasses). Links nothing.
void MvBuildDynamicGeometryClasses();

// Registers the shape-tree classes and then VDynamicGeometryProduct, whose descriptor it
// answers. Links nothing.
MvObjectClass* MvGeomDataRegisterClasses();
