// The XML text output of the exports and reports (the model and project-settings exports,
// the room exchange, the model-check report): elements and attributes written as plain
// text on a narrow stream that the caller opened and fills with the declaration and the
// fixed markup. It lives with the filing so that every subsystem writing XML text shares
// it. Values are held in the ANSI code page and reach the file in UTF-8, escaped; names
// are written as given. The writers keep no state and report nothing: a failed stream
// loses the writes silently, and the caller finds out when it closes the file.
//
// Every element writer begins with "\n", so an element always starts a line and the
// document ends without a line break unless the caller writes one. The exports write
// through MvSafeTextFile, which turns each "\n" into CR LF, as text mode does.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// The UTF-8 form of the whole text, read in the ANSI code page (Windows-1252; its five
// undefined bytes become U+0081 ...). ASCII comes out unchanged.
std::string ToUtf8(std::string_view text);
// The text with < > " ' & replaced by their entity references and the control bytes that
// XML 1.0 cannot hold (all below 0x20 but tab, line feed and carriage return) left out,
// so the document always parses. Other bytes, UTF-8 sequences included, stay.
std::string XmlEscape(std::string_view text);
// XmlEscape of ToUtf8 of the value: the form a value takes in the file.
std::string XmlEncodeText(std::string_view value);

// "\n<name>", the encoded value, "</name>".
void XmlWriteElement(std::ostream& out, std::string_view name, std::string_view value);
// The value as FormatNumber gives it with that many decimals, as an element.
void XmlWriteElementDouble(std::ostream& out, std::string_view name, double value, int32_t digits);
// " name=\"", the encoded value, "\"": between a start tag's name and its end.
void XmlWriteAttribute(std::ostream& out, std::string_view name, std::string_view value);
void XmlWriteAttributeDouble(std::ostream& out, std::string_view name, double value, int32_t digits);
