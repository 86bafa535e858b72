/*
 * Converts a product instance to XML text and back through the same Serialize call, which writes
 * or reads depending on the filer it is given.
 */
#include "dyngeom/ProductInstanceText.h"

#include "filing/MvXMLfilerXLoader.h"
#include "filing/MvXMLfilerXWriter.h"

namespace DynamicGeometry {

std::string ProductInstanceToText(ProductInstance& instance) {
  MvXMLfilerXWriter writer;
  writer.SetRootName("ProductInstance");
  instance.Serialize(&writer);
  std::string text;
  writer.GetDocumentText(text);
  return text;
}

bool ProductInstanceFromText(const std::string& text, ProductInstance& instance) {
  // The reset comes before parsing, so a text that fails leaves a default instance, not the
  // caller's old one.
  instance = ProductInstance();
  MvXMLfilerXLoader loader;
  if (!loader.LoadText(text.data(), text.data() + text.size()) || !loader.HasRootElement()) return false;
  instance.Serialize(&loader);
  return true;
}

}  // namespace DynamicGeometry
