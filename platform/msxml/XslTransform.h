// XSL transformation of one document by a style-sheet document, with the security of
// the DOM stand-in (see SafeXml.h): local reads only, no file writes, no network.
#pragma once

#include "win/WinTypes.h"

struct _xmlDoc;

namespace msxml_detail {

// The result document (owned by the caller), or null with `hr` set to why: E_FAIL when
// the style sheet does not compile or the transformation fails or is refused.
// Neither argument is changed.
_xmlDoc* TransformDocument(_xmlDoc* source, _xmlDoc* stylesheet, HRESULT& hr);

}  // namespace msxml_detail
