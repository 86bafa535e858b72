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
//
// Records filed through this filer have Serialize(MvXMLfilerX*) answering whether they
// were exchanged; the record lists and tree nodes below call it.
#pragma once

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "filing/MvXMLfilerXMarkState.h"
#include "filing/ztxml/ztXMLNode.h"
#include "object/MvObject.h"
#include "object/MvObjectClass.h"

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

  // Records, one element `name` per record (default: the record's registered class
  // name) holding what its Serialize files. Reading appends to `records` (room is
  // reserved for every child of the current element first): it enters the elements of
  // that name in turn; a record whose Serialize fails is dropped and the reading goes
  // on. Writing stops with false at the first element it cannot make or record that
  // fails.
  template <class Record>
  bool ExchangeVector(std::vector<Record>& records, const char* name = nullptr);
  // ExchangeVector inside an element `outerName` (default "vector"), which writing
  // always makes; false, the list unchanged, when that element cannot be entered.
  template <class Record>
  bool ExchangeVectorElement(std::vector<Record>& records, const char* outerName = nullptr,
                             const char* name = nullptr);
  // The child nodes of a tree, each as an element named by its registered class name.
  // Reading takes the first remaining child element of the current element (only
  // elements count), makes a new node of the class of its name, lets it Serialize there
  // and consumes the element, until no element is left, one is named by no class that
  // is a Node, or a node fails (it is dropped). Writing skips nodes of no class and
  // ignores what the nodes answer. Trees nest at most kMaxNodeDepth lists deep: a list
  // deeper than that is left alone and answers false.
  template <class Node>
  bool ExchangeNode(std::vector<std::shared_ptr<Node>>& nodes);

  static constexpr int kMaxNodeDepth = 1000;

 protected:
  // Whether the node bears the wanted name (see the top of this file).
  static bool BearsName(const ztXML::Node& node, const char* wanted);
  // The number exchanges share everything but the conversion.
  template <class T>
  bool ExchangeNumber(T& value, const char* name);
  // The first child of the current element that is an element; empty when there is none.
  boost::shared_ptr<ztXML::Node> FirstChildElement() const;

  // Created by the constructor, deleted by the destructor.
  std::unique_ptr<MvXMLfilerX_XML_Holder> xml_;
  // How many node lists ExchangeNode has open at the moment.
  int nodeDepth_ = 0;
};

template <class Record>
bool MvXMLfilerX::ExchangeVector(std::vector<Record>& records, const char* name) {
  std::string className;
  if (name == nullptr) {
    className = Record().GetClassName();
    name = className.c_str();
  }
  if (*name == '\0') return false;
  switch (GetMode()) {
    case kLoad:
      records.reserve(records.size() + static_cast<std::size_t>(GetChildCount()));
      for (;;) {
        MvXMLfilerXMarkState item(this, name);
        if (!item.entered) return true;
        records.emplace_back();
        if (!records.back().Serialize(this)) records.pop_back();
      }
    case kWrite:
      for (Record& record : records) {
        MvXMLfilerXMarkState item(this, name);
        if (!item.entered || !record.Serialize(this)) return false;
      }
      return true;
    default:
      return true;
  }
}

template <class Record>
bool MvXMLfilerX::ExchangeVectorElement(std::vector<Record>& records, const char* outerName,
                                        const char* name) {
  MvXMLfilerXMarkState outer(this, outerName != nullptr ? outerName : "vector");
  return outer.entered && ExchangeVector(records, name);
}

template <class Node>
bool MvXMLfilerX::ExchangeNode(std::vector<std::shared_ptr<Node>>& nodes) {
  // A document that nests levels in levels, or a tree that holds itself, ends here
  // instead of at the end of the stack.
  if (nodeDepth_ >= kMaxNodeDepth) return false;
  struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(++d) {}
    ~DepthGuard() { --depth; }
  } depth(nodeDepth_);
  switch (GetMode()) {
    case kLoad:
      for (;;) {
        const boost::shared_ptr<ztXML::Node> element = FirstChildElement();
        if (!element) return true;
        MvObjectClass* cls = MvObjectClass::Get(element->name.c_str());
        if (cls == nullptr || !cls->IsA(Node::gpDesc)) return true;
        std::unique_ptr<MvObject> made(cls->CreateMvObject());
        auto* typed = dynamic_cast<Node*>(made.get());
        if (typed == nullptr) return true;
        made.release();
        std::shared_ptr<Node> node(typed);
        // The element itself is entered: a search by its name could find another child
        // that bears it.
        xml_->currentNode = element;
        const bool read = node->Serialize(this);
        // An element that stays would be found again: the list ends with it.
        if (!Leave(element->name.c_str()) || !read) return true;
        nodes.push_back(std::move(node));
      }
    case kWrite:
      for (const std::shared_ptr<Node>& node : nodes) {
        const MvObjectClass* cls = node ? node->IsA() : nullptr;
        if (cls == nullptr || cls->GetName().empty()) continue;
        MvXMLfilerXMarkState element(this, cls->GetName().c_str());
        if (element.entered) node->Serialize(this);
      }
      return true;
    default:
      return true;
  }
}
