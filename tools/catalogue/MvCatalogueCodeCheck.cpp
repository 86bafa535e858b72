/*
 * Goes through the code table in order and throws at the first row whose series is among the
 * catalogue's set names while its product id has no group record.
 */
#include "MvCatalogueCodeCheck.h"

#include <stdexcept>
#include <string>

#include "catalogue/MvCatalogueCodes.h"
#include "selector/MvProductBuilder.h"

void MvCatalogueCodeCheck::Check(const MvProductBuilder& builder) {
  for (const MvCatalogueCode& row : kCatalogueCodes) {
    // Rows that name no series, or one this catalogue does not offer, ask for nothing.
    if (row.requiredBySeries.empty() || !builder.setNames.contains(std::string(row.requiredBySeries))) continue;
    if (builder.groupInfos.contains(std::string(row.code))) continue;
    throw std::runtime_error("setNames: the set \"" + std::string(row.requiredBySeries) + "\" needs the product \"" +
                             std::string(row.code) + "\" (" + std::string(row.roleName) + ") in groups");
  }
}
