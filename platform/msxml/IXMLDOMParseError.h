// Why the last load of a document failed; errorCode 0 when it did not.
#pragma once

#include <string>

#include "msxml/SafeXml.h"
#include "msxml/XMLDOMPtr.h"

class IXMLDOMParseError {
 public:
  explicit IXMLDOMParseError(msxml_detail::ParseErrorInfo info) : info_(std::move(info)) {}

  LONG GeterrorCode() const { return info_.errorCode; }
  std::wstring Getreason() const { return info_.reason; }
  std::wstring Geturl() const { return info_.url; }
  std::wstring GetsrcText() const { return info_.srcText; }
  LONG Getline() const { return info_.line; }
  LONG Getlinepos() const { return info_.linepos; }

 private:
  msxml_detail::ParseErrorInfo info_;
};

using IXMLDOMParseErrorPtr = XMLDOMPtr<IXMLDOMParseError>;
