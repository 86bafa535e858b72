// A text value of the data binding: the text as it stands.
#pragma once

#include "msxml/CSchemaType.h"

class CSchemaString : public CSchemaType {
 public:
  CSchemaString() = default;
  CSchemaString(const CString& text) : text_(text) {}
  CSchemaString(LPCSTR text) : text_(text) {}

  operator CString() const override { return text_; }

 private:
  CString text_;
};
