// Base of the simple values that the data binding carries between its typed accessors
// and the DOM: independent copies that keep no link to a document.
#pragma once

#include "win/CString.h"

class CSchemaType {
 public:
  virtual ~CSchemaType() = default;

  // The value as the text that stands for it in a document.
  virtual operator CString() const = 0;

 protected:
  CSchemaType() = default;
  CSchemaType(const CSchemaType&) = default;
  CSchemaType& operator=(const CSchemaType&) = default;
};
