// The catalogue sample sheet: one sample of every class and model that the product
// library file holds, laid out in the working drawing so that the library can be looked
// over. A row per class (the first at y 1000, then 2000, ...), the class's models side by
// side 1000 apart from x 0, classes and models in text order.
#pragma once

// Reads the library file of the workspace's project settings (componentLibraryPath) and
// writes the samples into the working database, saying how many; a missing or
// unreadable library, or one without products, writes nothing and says why.
void LayOutCatalogueSamples();
