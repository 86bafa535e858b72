/*
 * Builds a size name from the code pattern, or from the product code and two measures.
 */
#include "products/circular/MvCircLengthName.h"

#include "product/VProduct.h"

std::string GetCircLengthName(VProduct& product, double diameter, double length, MvNumberFormat format) {
  product.productSizeName.clear();
  // The qualified call passes by a subclass's override, which may itself call this function.
  std::string name = product.VProduct::GetDimensionName();
  if (!name.empty()) return name;
  return product.model + " " + format(diameter, 0) + " " + format(length, 0);
}
