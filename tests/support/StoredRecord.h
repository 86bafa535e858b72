// Drawings holding records that the loaded module cannot keep whole (a later version,
// data it does not model), written by hand: a proxy holding the record's class name and
// items stands in for the object, and the drawing file stores exactly that record.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbProxy.h"
#include "support/TestSupport.h"

namespace aerodux::test {

// The stand-in for a record of className with these items (after the record's header);
// the caller owns it until it enters a database.
inline AcDbProxyObject* StoredRecord(const wchar_t* className, const std::string& items) {
  AcDbDwgByteFiler head(AcDb::kCopyFiler, nullptr);
  head.writeString(className);
  const std::string record = head.bytes() + items;
  AcDbDwgByteFiler in(AcDb::kCopyFiler, nullptr, record);
  auto* proxy = new AcDbProxyObject;
  EXPECT_EQ(proxy->dwgInFields(&in), Acad::eOk);
  return proxy;
}

// Opens the drawing file, expects the object of the handle to be kept as a proxy object
// of className, and saves the drawing again beside it: the saved file must hold the same
// bytes. The drawing is left open in opened.
inline void ExpectKeptAsProxyObject(const std::filesystem::path& file, AcDbDatabase& opened, const AcDbHandle& handle,
                                    const wchar_t* className) {
  ASSERT_EQ(opened.readDwgFile(file.wstring().c_str()), Acad::eOk)
      << std::string(opened.fileErrorText().begin(), opened.fileErrorText().end());
  AcDbObjectId id;
  ASSERT_EQ(opened.getAcDbObjectId(id, false, handle), Acad::eOk);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  const auto* proxy = AcDbProxyObject::cast(object);
  EXPECT_NE(proxy, nullptr) << "kept as a proxy";
  EXPECT_EQ(std::wstring(proxy != nullptr ? proxy->originalClassName() : L""), className);
  object->close();
  const std::filesystem::path again = file.parent_path() / ("again-" + file.filename().string());
  ASSERT_EQ(opened.saveAs(again.wstring().c_str()), Acad::eOk);
  EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(file)) << "saved byte for byte";
}

}  // namespace aerodux::test
