// Narrow texts in the ANSI code page as they cross a COM interface: BSTRs.
#pragma once

#include <string>

#include "win/WinBstr.h"

// A new BSTR of the text, its recorded length the wide characters it holds (the
// terminator not counted); null for a null text or when it cannot be allocated. The
// caller frees it.
BSTR TextToBstr(const char* text);
// The text of a BSTR up to its first zero character, however long; "" for null.
// Characters the code page lacks become '?'.
std::string BstrToText(BSTR text);
