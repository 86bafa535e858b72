// The text of a "RadiatorFile" element of the radiator file list. The type carries no
// restriction, so Validate accepts every text.
#pragma once

#include "msxml/CSchemaString.h"

class CRadiatorFileType : public CSchemaString {
 public:
  CRadiatorFileType(const CString& text);
  CRadiatorFileType(LPCSTR text);

  void Validate() const {}
};
