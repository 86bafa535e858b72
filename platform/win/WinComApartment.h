// COM initialisation of a thread. Every successful CoInitialize or CoInitializeEx (S_OK
// for the first, S_FALSE for the later ones) must be balanced by one CoUninitialize on
// the same thread; the thread leaves COM when its count returns to 0. Objects can only be
// created (CoCreateInstance) on a thread while its count is above 0. The count is the
// thread's own: another thread starts at 0.
#pragma once

#include "win/WinTypes.h"

constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;
constexpr DWORD COINIT_MULTITHREADED = 0x0;

// The same as CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED).
HRESULT CoInitialize(LPVOID pvReserved);
// RPC_E_CHANGED_MODE, without counting, when the thread is already in COM under the
// other model; E_INVALIDARG for another model or a reserved pointer that is not null.
HRESULT CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit);
// Ends one initialisation of the thread; does nothing on a thread that is not in COM.
void CoUninitialize();

namespace win {
// How many initialisations of this thread are still open (0: the thread is not in COM).
ULONG ComInitializationCount();
}  // namespace win
