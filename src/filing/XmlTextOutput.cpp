/*
 * Turns ANSI values into escaped UTF-8 and writes them as elements or attributes on the caller's
 * stream. The writers pass their values through XmlEncodeText, which converts first and escapes
 * second. The Double forms make text with FormatNumber and then use the plain writers.
 */
#include "filing/XmlTextOutput.h"

#include "util/MvUtil.h"
#include "win/WinCodePage.h"

std::string ToUtf8(std::string_view text) { return win::WideToUtf8(win::AnsiToWide(text)); }

std::string XmlEscape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      // The input is walked once, so the "&" of an inserted reference is not escaped again; text
      // that already holds "&lt;" comes out as "&amp;lt;".
      case '&': escaped += "&amp;"; break;
      case '\t':
      case '\n':
      case '\r': escaped += c; break;
      // The cast matters where char is signed: the UTF-8 byte 0xC3 would be -61, fall below 0x20
      // and be dropped.
      default:
        // A character reference would not help: XML 1.0 forbids these code points in
        // any form, and a reader refuses the whole document for one of them.
        if (static_cast<unsigned char>(c) >= 0x20) escaped += c;
    }
  }
  return escaped;
}

std::string XmlEncodeText(std::string_view value) { return XmlEscape(ToUtf8(value)); }

void XmlWriteElement(std::ostream& out, std::string_view name, std::string_view value) {
  out << "\n<" << name << '>' << XmlEncodeText(value) << "</" << name << '>';
}

void XmlWriteElementDouble(std::ostream& out, std::string_view name, double value, int32_t digits) {
  XmlWriteElement(out, name, FormatNumber(value, digits));
}

void XmlWriteAttribute(std::ostream& out, std::string_view name, std::string_view value) {
  out << ' ' << name << "=\"" << XmlEncodeText(value) << '"';
}

void XmlWriteAttributeDouble(std::ostream& out, std::string_view name, double value, int32_t digits) {
  XmlWriteAttribute(out, name, FormatNumber(value, digits));
}
