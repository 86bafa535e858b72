// Products for the room-text tests, made by class name.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "object/MvObjectClass.h"
#include "product/MvProduct.h"

namespace room_text_test {

// A default product of the registered class; null, with a failure, for an unknown one.
inline std::unique_ptr<MvProduct> Make(const char* className) {
  MvObjectClass* cls = MvObjectClass::Get(className);
  EXPECT_NE(cls, nullptr) << className;
  return std::unique_ptr<MvProduct>(cls != nullptr ? MvProduct::Cast(cls->CreateMvObject()) : nullptr);
}

}  // namespace room_text_test
