// The basic Windows data types, with the widths of the Windows data model (LLP64):
// `LONG`/`DWORD` are 32-bit and `BOOL` is a 4-byte int, whatever the host compiler says
// of `long`. Stored formats depend on these widths.
#pragma once

#include <cstdint>

using BOOL = std::int32_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using UINT = std::uint32_t;
using HRESULT = std::int32_t;
using LPVOID = void*;
using HANDLE = void*;
using HINSTANCE = void*;
using HMODULE = void*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define WINAPI
#define APIENTRY

// Reasons passed to a library's entry routine.
constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

// The entry routine every module exports; the stand-in host calls it right after
// loading the library and right before unloading it.
using DllEntryProc = BOOL (*)(HINSTANCE, DWORD, LPVOID);
