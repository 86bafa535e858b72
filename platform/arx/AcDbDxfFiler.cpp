#include "arx/AcDbDxfFiler.h"

#include <cstdarg>
#include <cwchar>

#include "arx/AcRxClass.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbDxfFiler, AcRxObject, L"", nullptr)

namespace {

std::wstring Format(const ACHAR* format, va_list args) {
  wchar_t buffer[1024] = L"";
  if (format != nullptr) std::vswprintf(buffer, sizeof buffer / sizeof buffer[0], format, args);
  return buffer;
}

}  // namespace

Acad::ErrorStatus AcDbDxfFiler::setError(Acad::ErrorStatus status, const ACHAR* format, ...) {
  va_list args;
  va_start(args, format);
  message_ = Format(format, args);
  va_end(args);
  status_ = status;
  return status_;
}

Acad::ErrorStatus AcDbDxfFiler::setError(const ACHAR* format, ...) {
  va_list args;
  va_start(args, format);
  message_ = Format(format, args);
  va_end(args);
  status_ = Acad::eInvalidDxfCode;
  return status_;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
  id = AcDbObjectId(reinterpret_cast<AcDbStub*>(static_cast<std::intptr_t>(name[0])));
  return Acad::eOk;
}
