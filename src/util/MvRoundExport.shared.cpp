// The plain exported function `round` of the module, for the suite's other modules.
//
// It shares its name and signature with the C library's `round` (which rounds halves
// away from zero, where ours moves them up). This file is built into the shared library
// only: in a program that linked it, it would replace the C library's function for the
// whole program. Inside the library, calls to `round` still reach the C library, which the
// host has loaded before the module; a caller that looks the module's own symbol up
// (dlsym on the module's handle) finds this one. The module itself calls RoundHalfUp.
//
// <cmath> is deliberately not included: its declaration of ::round would clash with this
// definition.
double RoundHalfUp(double value);

extern "C" double round(double value) { return RoundHalfUp(value); }
