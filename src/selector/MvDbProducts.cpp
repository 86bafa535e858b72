/*
 * Walks the parameter table of a catalogue, has NewProduct build each size and passes the products
 * made on to the table.
 */
#include "selector/MvDbProducts.h"

#include "selector/MvProductBuilder.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"

void mvacGetDbProducts(MvProductBuilder* builder, MvProductTable& table) {
  if (!builder) return;
  for (const auto& [dimensionId, values] : builder->dimensionParams) {
    if (MvProduct* product = builder->NewProduct(dimensionId, std::string(), true)) table.AddProduct(product);
  }
}
