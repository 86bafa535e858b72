/*
 * Drives an external automation object through late-bound COM: Create enters COM and makes the
 * object, and Exchange calls its one method by number. Exchange returns false until a Create has
 * succeeded.
 */
#include "room_text/MvComfortProgram.h"

#include "win/WinBstr.h"
#include "win/WinCodePage.h"
#include "win/WinComApartment.h"
#include "win/WinComCreate.h"
#include "win/WinDispatch.h"
#include "win/WinProgId.h"

namespace {

constexpr wchar_t kProgId[] = L"Klimora.ExchangeTxt";
constexpr DISPID kExchangeMethod = 202;

}  // namespace

MvComfortProgram::~MvComfortProgram() {
  // The reference must go before COM is left, since the object may not be called afterwards.
  if (object_ != nullptr) object_->Release();
  if (inCom_) CoUninitialize();
}

bool MvComfortProgram::Create() {
  // Entered at most once per instance, so the destructor's single CoUninitialize balances it;
  // after a failure there is nothing to balance.
  if (!inCom_) inCom_ = SUCCEEDED(CoInitialize(nullptr));
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(kProgId, &clsid))) return false;
  void* object = nullptr;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch, &object))) return false;
  // The former object goes only once its successor exists, so a failed second Create keeps the
  // working one.
  if (object_ != nullptr) object_->Release();
  object_ = static_cast<IDispatch*>(object);
  return true;
}

bool MvComfortProgram::Exchange(const std::string& path, std::string& answer) {
  if (object_ == nullptr) return false;
  const std::wstring widePath = win::AnsiToWide(path);
  BSTR text = SysAllocStringLen(widePath.data(), static_cast<UINT>(widePath.size()));
  VARIANTARG argument;
  VariantInit(&argument);
  argument.vt = VT_BSTR | VT_BYREF;
  argument.pbstrVal = &text;
  DISPPARAMS parameters;
  parameters.rgvarg = &argument;
  parameters.cArgs = 1;
  VARIANT result;
  VariantInit(&result);
  const HRESULT hr = object_->Invoke(kExchangeMethod, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters,
                                     &result, nullptr, nullptr);
  // The callee may have put a text of its own in the argument's place; it is ours now.
  SysFreeString(text);
  // An empty result counts as an answer and gives an empty text.
  const bool answered = SUCCEEDED(hr) && (result.vt == VT_BSTR || result.vt == VT_EMPTY);
  if (answered)
    answer = result.vt == VT_BSTR ? win::WideToAnsi(std::wstring_view(result.bstrVal, SysStringLen(result.bstrVal)))
                                  : std::string();
  VariantClear(&result);
  return answered;
}
