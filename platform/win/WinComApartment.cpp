/*
 * Keeps for each thread a count of its open COM initialisations and the model they share, so that
 * nested calls nest and only a change of model is refused.
 */
#include "win/WinComApartment.h"

#include "win/WinComError.h"

namespace {

struct Apartment {
  ULONG count = 0;
  DWORD model = COINIT_APARTMENTTHREADED;
};

thread_local Apartment apartment;

}  // namespace

HRESULT CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit) {
  if (pvReserved != nullptr) return E_INVALIDARG;
  if (dwCoInit != COINIT_APARTMENTTHREADED && dwCoInit != COINIT_MULTITHREADED) return E_INVALIDARG;
  // Tested only while the count is above 0: after the last CoUninitialize a thread may come back
  // under the other model.
  if (apartment.count > 0 && apartment.model != dwCoInit) return RPC_E_CHANGED_MODE;
  apartment.model = dwCoInit;
  return apartment.count++ == 0 ? S_OK : S_FALSE;
}

HRESULT CoInitialize(LPVOID pvReserved) { return CoInitializeEx(pvReserved, COINIT_APARTMENTTHREADED); }

void CoUninitialize() {
  if (apartment.count > 0) --apartment.count;
}

namespace win {
ULONG ComInitializationCount() { return apartment.count; }
}  // namespace win
