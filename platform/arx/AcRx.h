// Run-time messages between the host and an application module.
#pragma once

namespace AcRx {

// Messages the host sends to a module's acrxEntryPoint.
enum AppMsgCode {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
  kDependencyMsg = 10,
  kNoDependencyMsg = 11,
  kOleUnloadAppMsg = 12,
  kPreQuitMsg = 13,
  kInitDialogMsg = 14,
  kEndDialogMsg = 15,
  kSuspendMsg = 16,
};

enum AppRetCode {
  kRetOK = 0,
  kRetError = 3,
};

}  // namespace AcRx

// The entry point every application module exports.
using AcRxEntryPointProc = AcRx::AppRetCode (*)(AcRx::AppMsgCode msg, void* appId);

// Stops the host at once after printing the formatted message (a fatal error of an
// application, such as two different classes registered under one name).
[[noreturn]] void acrx_abort(const wchar_t* format, ...);
