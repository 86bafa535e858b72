// What the product file tests share: a product class with a field of its own, the
// registry set-up, stored values written out by hand, and folder listings.
#pragma once

#include "support/Bytes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "filing/MvFiler.h"
#include "joint/MvJoint.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"

namespace product_files {

// A product class that files one field after the product record.
class TestDuct : public MvProduct {
  MV_DECLARE_CLASS(TestDuct)

  void InFields(MvFiler* filer) override {
    MvProduct::InFields(filer);
    filer->ReadItem(&length);
  }
  void OutFields(MvFiler* filer) override {
    MvProduct::OutFields(filer);
    filer->WriteItem(length);
  }

  double length = 0.0;
};

inline void RegisterClasses() {
  MvObject::ClassInit();
  MvProduct::ClassInit();
  MvJoint::ClassInit();
  TestDuct::ClassInit();
  MvObjectClass::BuildHierarchy();
}

inline TestDuct* Duct(double length, bool deleted = false) {
  auto* duct = new TestDuct;
  duct->length = length;
  duct->deleted = deleted;
  return duct;
}

using aerodux::test::Bytes;

// The names in a folder, sorted.
inline std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

inline MvProductId Id(std::uint32_t value) {
  MvProductId id;
  id.Set(value);
  return id;
}

inline std::vector<std::uint32_t> Ids(const MvProductTable& table) {
  std::vector<std::uint32_t> ids;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) ids.push_back(it.GetCurrent().id.Data());
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace product_files
