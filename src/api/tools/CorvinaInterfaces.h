// The two interfaces of Corvina's automation server (type library CORVCOMSRVLIB) that
// the COM connector holds: the running drawing object and the running application
// object. Both are dual interfaces: IDispatch, then seven methods of their own in the
// order of their slots, which is what a server of the same layout relies on.
#pragma once

#include <cstdint>

#include "win/WinDispatch.h"

namespace CORVCOMSRVLIB {

// {5B1E0C3A-7D24-4F8E-9A61-2C3D4E5F6A70}
inline constexpr IID IID_IDrawing{0x5B1E0C3A, 0x7D24, 0x4F8E, {0x9A, 0x61, 0x2C, 0x3D, 0x4E, 0x5F, 0x6A, 0x70}};
// {8C2F1D4B-3E59-4A7B-B0C8-1D2E3F405162}
inline constexpr IID IID_ICorvina200605{0x8C2F1D4B, 0x3E59, 0x4A7B, {0xB0, 0xC8, 0x1D, 0x2E, 0x3F, 0x40, 0x51, 0x62}};

// The drawing open in Corvina. The connector keeps it while connected and calls none of
// its methods.
class IDrawing : public IDispatch {
 public:
  virtual HRESULT STDMETHODCALLTYPE GetName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFileName(BSTR* fileName) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetHandle(std::int64_t* handle) = 0;
  virtual HRESULT STDMETHODCALLTYPE Activate() = 0;
  virtual HRESULT STDMETHODCALLTYPE Regenerate() = 0;
  virtual HRESULT STDMETHODCALLTYPE Save() = 0;
  virtual HRESULT STDMETHODCALLTYPE Close() = 0;

 protected:
  ~IDrawing() = default;
};

// The Corvina application. Texts are BSTRs, which the callee does not keep; results
// come back through the last argument, texts as BSTRs that the caller frees.
class ICorvina200605 : public IDispatch {
 public:
  virtual HRESULT STDMETHODCALLTYPE GetNumber(int* number) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetText(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE CallWithTextResult(BSTR a, BSTR b, BSTR* text, int* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE CallWithText(BSTR a, BSTR b, BSTR text, int* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE CallWithValue(BSTR a, BSTR b, std::int64_t first, int* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE CallWithTwoValues(BSTR a, BSTR b, std::int64_t first,
                                                      std::int64_t second, int* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE CallWithThreeValues(BSTR a, BSTR b, std::int64_t first,
                                                        std::int64_t second, std::int64_t third,
                                                        int* result) = 0;

 protected:
  ~ICorvina200605() = default;
};

}  // namespace CORVCOMSRVLIB
