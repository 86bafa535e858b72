// Filing of objects as XML over the own document library (ztXML). An object filed this
// way (MvXMLstorableX) implements Serialize with the exchange operations below; the same
// Serialize reads through a MvXMLfilerXLoader and writes through a MvXMLfilerXWriter.
//
// Element and attribute names are the names the object passes. A loaded or written
// element "bears" a wanted name when the wanted name begins with the element's name,
// ignoring the case of ASCII letters (so "Name" bears "Names", and an element with an
// empty name bears every name). A loader removes every element it has entered and left,
// so repeated elements are read in document order by entering the same name again.
//
// Numbers are written as attributes of the current element; strings as child elements.
// Reading accepts either a child element or an attribute of the name.
#pragma once

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "filing/ztxml/ztXMLNode.h"

// The document of a filer and the two places in it the exchanges work on.
struct MvXMLfilerX_XML_Holder {
  virtual ~MvXMLfilerX_XML_Holder();

  // Where first-level elements go: a loader's document, a writer's root element.
  boost::shared_ptr<ztXML::Node> rootNode;
  // The element the exchanges act on; empty when there is none.
  boost::shared_ptr<ztXML::Node> currentNode;
  // Empty until something is loaded or written.
  boost::shared_ptr<ztXML::Node> document;
};

class MvXMLfilerX {
 public:
  using StringMap = std::map<std::string, std::string>;

  // What the exchanges do: 1 read, 2 write, 3 nothing (this base class); 0, which no
  // filer reports, only skips.
  enum Mode : int { kSkip = 0, kLoad = 1, kWrite = 2, kNone = 3 };

  MvXMLfilerX();
  MvXMLfilerX(const MvXMLfilerX&) = delete;
  MvXMLfilerX& operator=(const MvXMLfilerX&) = delete;
  virtual ~MvXMLfilerX();

  virtual int GetMode();
  // The current element's name; empty when there is none.
  virtual std::string GetCurrentName();
  // The first child of the current element (or of the root when there is none); when it
  // has no children, its next sibling; empty when there is no such node.
  virtual std::string GetFirstChildName();
  // The current element's text, decoded.
  virtual bool GetText(std::string& text);
  // The decoded value of the current element's attribute of exactly that name.
  virtual bool GetAttribute(const char* name, std::string& text);
  // Sets or appends that attribute of the current element (the value is escaped).
  virtual bool SetAttribute(const char* name, const std::string& value);
  // Loader: the text of a child element of that name (consumed), else the attribute.
  virtual bool ReadValue(const char* name, std::string& text);
  // Writer: a new child element with the text and, when both are given, one attribute.
  virtual bool WriteValue(const char* name, const std::string& text, const char* attributeName,
                          const char* attributeValue);
  // Writer: a new child element with two attributes, in this order.
  virtual bool WriteAttributePair(const char* name, const char* firstName, const char* firstValue,
                                  const char* secondName, const char* secondValue);
  virtual bool Skip(const char* name);
  virtual bool Enter(const char* name);
  virtual bool Leave(const char* name);
  // True when there is no current element.
  virtual bool IsEmpty();
  // Writes the document indented, one space per level, with CR LF line ends, through a
  // temporary file that replaces the target only when everything was written. False
  // when there is no document or the file could not be written (the target is kept).
  virtual bool Save(const char* fileName);

  // The compact text of the current element and everything below it.
  bool GetNodeText(std::string& text);
  // The compact text of the root: a writer's root element without the declaration, a
  // loader's whole document.
  bool GetDocumentText(std::string& text);
  // The number of child nodes of the current element; 0 when there is none.
  int GetChildCount();

  // Replaces the current element's content by the text (escaped when written out); false
  // when there is no current element.
  bool SetText(const std::string& text);

  // A string as child element; `name` defaults to "string".
  bool ExchangeValue(std::string& value, const char* name = nullptr);
  // The same exchange under a second name, kept for the callers of the class library.
  bool ExchangeString(std::string& value, const char* name = nullptr);
  // The current element's own text.
  bool ExchangeText(std::string& value);
  // Numbers as attributes; reading accepts a child element too. The unsigned exchange
  // needs a name; the double's defaults to "double".
  bool ExchangeUnsigned(std::uint32_t& value, const char* name);
  bool ExchangeDouble(double& value, const char* name = nullptr);
  // Numbers separated by ";" in one child element; reading appends to `values`.
  bool ExchangeDoubleList(std::vector<double>& values, const char* name);
  // One element per entry: the value as text, the key as attribute. With `defaultKey`
  // given, a lone element without key is read into the key "COM".
  bool ExchangeStringMap(StringMap& map, const char* name, const char* keyAttribute,
                         const char* defaultKey);
  // One element per entry with the key and the value as attributes.
  bool ExchangeStringMap2(StringMap& map, const char* name, const char* keyAttribute,
                          const char* valueAttribute);
  // ExchangeStringMap2 inside an outer element.
  bool ExchangeStringMapElement(StringMap& map, const char* outerName, const char* name,
                                const char* keyAttribute, const char* valueAttribute);

 protected:
  // Whether the node bears the wanted name (see the top of this file).
  static bool BearsName(const ztXML::Node& node, const char* wanted);
  // The number exchanges share everything but the conversion.
  template <class T>
  bool ExchangeNumber(T& value, const char* name);

  // Created by the constructor, deleted by the destructor.
  std::unique_ptr<MvXMLfilerX_XML_Holder> xml_;
};
