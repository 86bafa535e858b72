// Whether this code runs as the loaded module, the shared library a host maps into its
// process, or inside a program that links the module's code directly (a test program).
// What the module reads from the user's settings at load it reads only as the loaded
// module; other programs choose themselves when they read.
#pragma once

bool MvIsLoadedModule();
