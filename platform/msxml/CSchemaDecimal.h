// A decimal value of the data binding. Its text is the number as the C format "%lG"
// renders it, whatever the locale: six significant digits, trailing zeros dropped,
// exponent form with an upper-case E when the decimal exponent is below -4 or at least
// 6 (100 -> "100", 1234.5678 -> "1234.57", 1234567 -> "1.23457E+06", 0.00001 ->
// "1E-05"), "INF", "-INF" and "NAN" for what is no finite number.
#pragma once

#include "msxml/CSchemaType.h"

class CSchemaDecimal : public CSchemaType {
 public:
  CSchemaDecimal() = default;
  CSchemaDecimal(double value) : value_(value) {}
  // The number a text starts with, read as "%lG" reads it (leading white space and a
  // sign allowed, '.' as decimal point whatever the locale); 0 when it starts with none.
  static CSchemaDecimal FromText(const CString& text);

  operator CString() const override;
  virtual operator double() const { return value_; }

 private:
  double value_ = 0;
};
