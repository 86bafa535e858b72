// What the exchange tests share: the outside check of written XML, a file that an
// export cannot replace, and placed and joined products in a drawing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "arx/AcRxClass.h"
#include "host/MvAcEntity.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"
#include "support/ModuleClasses.h"

namespace exchangetest {

// Whether xmllint finds the file well-formed.
inline bool XmlLintAccepts(const std::filesystem::path& file) {
  const auto result = aerodux::test::RunProcess("/usr/bin/xmllint", {"--noout", file.string()});
  return result.exitCode == 0 && result.output.empty();
}

// A file holding "old" whose name leaves no room for the temporary name a writer puts
// beside it, so that no write can replace it (even for a user the file modes do not stop).
inline std::filesystem::path UnreplaceableFile(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / (std::string(250, 'x') + ".xml");
  aerodux::test::WriteFileBytes(file, "old");
  return file;
}

// The product classes and the product entity's host class, registered for a test suite.
inline void RegisterProductClasses() {
  aerodux::test::RegisterModuleClasses();
}

// A new product entity in model space for the product, placed and in the system.
inline AcDbObjectId AddPlaced(AcDbDatabase& db, MvProduct* product, const MvSituation& placement,
                              const char* system) {
  product->situation = placement;
  product->systemName = system;
  return aerodux::test::AppendProduct(db, product);
}

// Joins two entities' products joint to joint, both ways.
inline void Join(AcDbObjectId a, int ja, AcDbObjectId b, int jb) {
  MvAcEntity* first = OpenMvAcEntity(a, AcDb::kForWrite);
  MvAcEntity* second = OpenMvAcEntity(b, AcDb::kForWrite);
  ASSERT_TRUE(first->ConnectWith(second, ja, jb));
  second->close();
  first->close();
}

}  // namespace exchangetest
