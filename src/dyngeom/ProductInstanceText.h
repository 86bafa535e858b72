// The XML text of a catalogue product instance as drawings and product files keep it:
// one document whose root element is "ProductInstance".
#pragma once

#include <string>

#include "dyngeom/ProductInstance.h"

namespace DynamicGeometry {

std::string ProductInstanceToText(ProductInstance& instance);
// Resets the instance to a default one and, when the text parses into a document with a
// root element, reads it from there; false when it does not parse.
bool ProductInstanceFromText(const std::string& text, ProductInstance& instance);

}  // namespace DynamicGeometry
