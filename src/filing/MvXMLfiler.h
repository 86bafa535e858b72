// Filing of MvXMLstorable objects as XML in a DOM document (the "msxml2.domdocument"
// component). The filer owns the document and a position in it, the current node; a
// storable's Serialize moves its fields one by one through the typed exchanges below, by
// element name, and the same Serialize reads through an MvXMLfilerLoader and writes
// through an MvXMLfilerWriter.
//
// Names compare exactly (an element "Name" is not found by "name") and only direct
// children of the current node are searched. Every value is written as the text of an
// element of its own; no attribute is ever written. A loader removes each element it has
// entered and left, so repeated elements of one name are read in document order by
// entering the same name again.
//
// Names and values are narrow texts in the ANSI code page; the DOM holds wide text.
// Failures of the DOM calls that load, transform, build or save a document are raised as
// `_com_error` and pass through the filer and the exchanges to their callers; a missing
// element, attribute or document is answered with false.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "msxml/msxml.h"

class MvXMLstorable;

// The document of a filer and the two places in it the filer works on; each reference
// is empty until something is loaded or written.
struct MvXMLfiler_XML_Holder {
  virtual ~MvXMLfiler_XML_Holder();

  // The document element, or the document itself when it has none.
  IXMLDOMNodePtr rootNode;
  // Where every read and write acts.
  IXMLDOMNodePtr currentNode;
  IXMLDOMDocumentPtr document;
};

class MvXMLfiler {
 public:
  // What the exchanges do: 1 read, 2 write, 3 nothing (this base class); 0, which no
  // filer reports, only skips.
  enum Mode : int { kSkip = 0, kLoad = 1, kWrite = 2, kNone = 3 };

  MvXMLfiler();
  MvXMLfiler(const MvXMLfiler&) = delete;
  MvXMLfiler& operator=(const MvXMLfiler&) = delete;
  virtual ~MvXMLfiler();

  virtual int GetMode();
  // The current node's name; empty when there is none.
  virtual std::string GetCurrentName();
  // The name of the current node's first child; when it has none, of its next sibling;
  // empty when there is neither.
  virtual std::string GetFirstChildName();
  // The current node's value (attributes and texts) or its whole text (elements).
  virtual bool GetText(std::string& text);
  // The value of the current element's attribute of that name; the text stays untouched
  // when there is none.
  virtual bool GetAttribute(const char* name, std::string& text);
  // Gives an existing attribute of the current element a new value; never creates one.
  virtual bool SetAttribute(const char* name, const std::string& value);
  // Loader: the text of a child element of that name (consumed), else the attribute.
  virtual bool ReadValue(const char* name, std::string& text);
  // Writer: a new child element holding the text.
  virtual bool WriteValue(const char* name, const std::string& text, const char* attributeName,
                          const char* attributeValue);
  virtual bool Skip(const char* name);
  virtual bool Enter(const char* name);
  virtual bool Leave(const char* name);
  // True when there is no current node.
  virtual bool IsEmpty();
  // Writes the document to the file encoded in UTF-8, under the declaration
  // 'version="1.0" encoding="UTF-8"', which replaces the document's own declaration.
  // Raises E_POINTER when there is no document, and what the DOM raises.
  virtual bool Save(const char* fileName);

  // A new node of the DOM type (NODE_ELEMENT, ...) with the name, made in the node's
  // document; appended to the node when `append` is true (the appended node is
  // returned), else left outside the tree. Empty when the node has no document (the
  // document itself has none) or the node cannot be made or appended; never raises.
  static IXMLDOMNodePtr CreateChildNode(const IXMLDOMNodePtr& node, const char* name, int nodeType,
                                        bool append);

  // The typed exchanges of one field with the current element, by element name; a null
  // name selects the default name ("string" for texts, XMLTypeName of the type else).
  // Load: a number or point with empty text is false and leaves the value as it was.
  template <class T>
  bool ExchangeValue(T& value, const char* name);
  bool Exchange(std::string& value, const char* name);

  // A vector inside the container element (default "vector"), one element per item
  // (default: the type's name). Loading appends to the vector while items are found; an
  // empty number or point item also ends it, and so does an item taken from an
  // attribute of the container (it would be found again and again).
  bool ExchangeVector(std::vector<double>& values, const char* containerName,
                      const char* itemName = nullptr);
  bool ExchangeVector(std::vector<std::string>& values, const char* containerName,
                      const char* itemName = nullptr);
  bool ExchangeVector(std::vector<AcGePoint3d>& values, const char* containerName,
                      const char* itemName = nullptr);
  // The two storable exchanges are defined in filing/MvXMLstorable.h, which the header
  // of every storable includes.
  // A vector of storables inside the container element, each item an element named by
  // its registered class name. Loading ends at the first element that is missing or
  // whose Serialize fails (that item is dropped) and answers true.
  template <class T>
  bool ExchangeVector(std::vector<T>& items, const char* containerName);
  // Storables as direct children of the current element, named by the item name or T's
  // registered class name. Loading answers false at once when an item's Serialize fails.
  template <class T>
  bool ExchangeList(std::vector<T>& items, const char* itemName);

 protected:
  MvXMLfiler_XML_Holder& Holder() { return *holder_; }
  // A new empty document replaces the one held; false when the component is missing.
  bool CreateDocument();
  // Root and current node become the document element, or the document itself.
  void PositionAtDocumentElement();
  // The first child of the current node named exactly so; empty when there is none.
  IXMLDOMNodePtr FindChild(const char* name) const;
  // The parent of the current node when the current node bears the name (exactly);
  // empty otherwise, and for a node without parent.
  IXMLDOMNodePtr ParentToLeaveTo(const char* name) const;

 private:
  template <class T>
  bool ExchangeValueVector(std::vector<T>& values, const char* containerName,
                           const char* itemName);

  std::unique_ptr<MvXMLfiler_XML_Holder> holder_;
};

// Enters the element of that name (default: the object's registered class name), lets
// the object Serialize there and leaves it; false when the element cannot be entered.
bool SerializeElement(MvXMLfiler* filer, MvXMLstorable* object, const char* name);

// ExchangeList inside the container element (default "vector").
template <class T>
bool ExchangeListElement(MvXMLfiler* filer, std::vector<T>& items, const char* containerName,
                         const char* itemName);

extern template bool MvXMLfiler::ExchangeValue<std::string>(std::string&, const char*);
extern template bool MvXMLfiler::ExchangeValue<double>(double&, const char*);
extern template bool MvXMLfiler::ExchangeValue<AcGePoint3d>(AcGePoint3d&, const char*);
extern template bool MvXMLfiler::ExchangeValue<AcGeVector3d>(AcGeVector3d&, const char*);
