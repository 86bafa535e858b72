// A registry with the product base class (so group records can register their code
// patterns on it) and helpers to read and write catalogues through real files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"
#include "selector/MvProductBuilder.h"
#include "catalogue/MvProportions.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MvObjectClass::DestroyClasses();
    MvObject::ClassInit();
    MvProduct::ClassInit();
    MvObjectClass::BuildHierarchy();
    MvProduct::productCodePatterns.clear();
  }
  void TearDown() override { MvObjectClass::DestroyClasses(); }

  // Writes bytes to a file of the temporary folder and reads it into builder.
  MvDef::ErrorStatus ReadBytes(MvProductBuilder& builder, const std::string& bytes) {
    const std::string path = (dir / "in.qpd").string();
    aerodux::test::WriteFileBytes(path, bytes);
    return builder.ReadFile(path);
  }
  // The bytes builder writes.
  std::string WrittenBytes(MvProductBuilder& builder) {
    const std::string path = (dir / "out.qpd").string();
    EXPECT_EQ(builder.WriteFile(path), MvDef::eOk);
    return aerodux::test::ReadFileBytes(path);
  }

  aerodux::test::TempDir dir;
  MvProportions proportions{"SE"};
};
