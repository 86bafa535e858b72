/*
 * Holds what reading and writing filers share: lookups in the DOM document, saving, and the typed
 * exchanges that turn fields into element text and back. An exchange asks GetMode() for the
 * direction and hands over to the virtual Skip, ReadValue or WriteValue, which answer false here,
 * so the transfer itself is left to overrides. The document and the current node in the holder are
 * the state these methods share. A document must exist before PositionAtDocumentElement derives
 * the root and current node from it.
 */
#include "filing/MvXMLfiler.h"

#include <type_traits>

#include "filing/MvXMLNumberText.h"
#include "filing/MvXMLValueText.h"
#include "filing/MvXMLfilerMarkState.h"
#include "util/MvUtil.h"

namespace {

// The text of a node: the value of an attribute or a text node, else the text of the
// node and all its descendants. False when there is no node or the text cannot be read.
bool NodeText(const IXMLDOMNodePtr& node, std::string& text) {
  if (!node) return false;
  try {
    // Elements have no node value in the DOM, so for them this is empty and the whole text is
    // taken instead.
    if (const auto value = node->GetnodeValue()) {
      text = ToNarrowString(*value);
    } else {
      text = ToNarrowString(node->Gettext());
    }
  } catch (const _com_error&) {
    return false;
  }
  return true;
}

std::string NodeName(const IXMLDOMNodePtr& node) {
  return node ? ToNarrowString(node->GetnodeName()) : std::string();
}

// The attribute of that name of the node; empty when there is none.
IXMLDOMNodePtr FindAttribute(const IXMLDOMNodePtr& node, const char* name) {
  // A node that cannot carry attributes, such as a text node or the document, has no attribute map
  // and also gives an empty result.
  if (!node || name == nullptr) return nullptr;
  const IXMLDOMNamedNodeMapPtr attributes = node->Getattributes();
  if (!attributes) return nullptr;
  return attributes->getNamedItem(ToWideString(name));
}

// Mode 0 skips, 1 reads the text into the value, 2 writes the value's text; the text
// forms are those of filing/MvXMLValueText.h.
void FromElementText(const std::string& text, double& value) { FromText<double>(text, value); }
void FromElementText(const std::string& text, AcGePoint3d& value) { TextToPoint(text, value); }
void FromElementText(const std::string& text, AcGeVector3d& value) { TextToVector(text, value); }

template <class T>
const char* DefaultName() {
  // Differs from XMLTypeName, which gives "std::string" for this type; changing it would change
  // the element names looked for and written.
  if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else {
    return XMLTypeName<T>();
  }
}

}  // namespace

// Gives up the node references before the document they belong to.
MvXMLfiler_XML_Holder::~MvXMLfiler_XML_Holder() {
  rootNode.Release();
  currentNode.Release();
  document.Release();
}

MvXMLfiler::MvXMLfiler() : holder_(std::make_unique<MvXMLfiler_XML_Holder>()) {}

MvXMLfiler::~MvXMLfiler() = default;

// With this mode the exchanges take their default branch and move no data.
int MvXMLfiler::GetMode() { return kNone; }

std::string MvXMLfiler::GetCurrentName() { return NodeName(holder_->currentNode); }

std::string MvXMLfiler::GetFirstChildName() {
  const IXMLDOMNodePtr& current = holder_->currentNode;
  if (!current) return {};
  if (const IXMLDOMNodePtr child = current->GetfirstChild()) return NodeName(child);
  // Reached only when the current node has no children; a missing sibling gives an empty name.
  return NodeName(current->GetnextSibling());
}

bool MvXMLfiler::GetText(std::string& text) { return NodeText(holder_->currentNode, text); }

bool MvXMLfiler::GetAttribute(const char* name, std::string& text) {
  const IXMLDOMNodePtr attribute = FindAttribute(holder_->currentNode, name);
  if (!attribute) return false;
  // Read into a local first, so the caller's text changes only once the attribute has been read.
  std::string value;
  if (!NodeText(attribute, value)) return false;
  text = std::move(value);
  return true;
}

bool MvXMLfiler::SetAttribute(const char* name, const std::string& value) {
  const IXMLDOMNodePtr attribute = FindAttribute(holder_->currentNode, name);
  if (!attribute) return false;
  const std::wstring wide = ToWideString(value);
  // Tries the node value first and, if the DOM refuses it, the node's text; false only when both
  // raise. Errors from the attribute lookup above are not caught.
  try {
    attribute->PutnodeValue(wide);
    return true;
  } catch (const _com_error&) {
  }
  try {
    attribute->Puttext(wide);
    return true;
  } catch (const _com_error&) {
    return false;
  }
}

// The base filer neither reads, writes nor moves: this and the next four answer false and leave
// their arguments alone.
bool MvXMLfiler::ReadValue(const char*, std::string&) { return false; }

bool MvXMLfiler::WriteValue(const char*, const std::string&, const char*, const char*) {
  return false;
}

bool MvXMLfiler::Skip(const char*) { return false; }

bool MvXMLfiler::Enter(const char*) { return false; }

bool MvXMLfiler::Leave(const char*) { return false; }

bool MvXMLfiler::IsEmpty() { return !holder_->currentNode; }

IXMLDOMNodePtr MvXMLfiler::CreateChildNode(const IXMLDOMNodePtr& node, const char* name, int nodeType,
                                           bool append) {
  if (!node || name == nullptr) return nullptr;
  try {
    // Only the document itself has no owner document, so nothing can be created directly under it
    // through this method.
    const IXMLDOMDocumentPtr document = node->GetownerDocument();
    if (!document) return nullptr;
    const IXMLDOMNodePtr created = document->createNode(nodeType, ToWideString(name), L"");
    // When not appended, the new node belongs to the document but has no parent; the caller has to
    // place it.
    if (!created || !append) return created;
    return node->appendChild(created);
  } catch (const _com_error&) {
    return nullptr;
  }
}

bool MvXMLfiler::Save(const char* fileName) {
  IXMLDOMDocumentPtr& document = holder_->document;
  if (!document) _com_issue_error(E_POINTER);
  const IXMLDOMProcessingInstructionPtr declaration =
      document->createProcessingInstruction(L"xml", L"version=\"1.0\" encoding=\"UTF-8\"");
  // Fetched before the insertion, so that it still means the former first node; in an empty
  // document it is null and insertBefore appends.
  const IXMLDOMNodePtr first = document->GetfirstChild();
  document->insertBefore(declaration, first);
  // Only a former declaration goes: a document whose root element was appended without
  // one keeps its root.
  if (first && first->GetnodeName() == L"xml" && first->GetnodeValue().has_value()) {
    // A declaration has a node value and an element has none, so a root element that happens to be
    // named "xml" is kept.
    document->removeChild(first);
  }
  document->save(ToWideString(fileName != nullptr ? fileName : ""));
  return true;
}

bool MvXMLfiler::CreateDocument() {
  // Root and current node keep referring to the old document until PositionAtDocumentElement is
  // called.
  holder_->document.Release();
  return SUCCEEDED(holder_->document.CreateInstance(L"msxml2.domdocument", nullptr, CLSCTX_ALL));
}

// Needs a document, which is used without a test. In an empty one both positions become the
// document node itself.
void MvXMLfiler::PositionAtDocumentElement() {
  IXMLDOMNodePtr root = holder_->document->GetdocumentElement();
  holder_->rootNode = root ? root : IXMLDOMNodePtr(holder_->document);
  holder_->currentNode = holder_->rootNode;
}

IXMLDOMNodePtr MvXMLfiler::FindChild(const char* name) const {
  if (!holder_->currentNode || name == nullptr) return nullptr;
  const std::wstring wanted = ToWideString(name);
  for (IXMLDOMNodePtr child = holder_->currentNode->GetfirstChild(); child;
       child = child->GetnextSibling()) {
    // Compared as wide text and in document order, so of several children with one name the first
    // is returned.
    if (child->GetnodeName() == wanted) return child;
  }
  return nullptr;
}

IXMLDOMNodePtr MvXMLfiler::ParentToLeaveTo(const char* name) const {
  const IXMLDOMNodePtr& current = holder_->currentNode;
  // The name guards against unbalanced calls: leaving "B" while the current node is "A" gives an
  // empty result. The current node itself is not moved here.
  if (!current || name == nullptr || current->GetnodeName() != ToWideString(name)) return nullptr;
  return current->GetparentNode();
}

// Chooses the direction by GetMode(), so one call in a Serialize serves both reading and writing.
template <class T>
bool MvXMLfiler::ExchangeValue(T& value, const char* name) {
  if (name == nullptr) name = DefaultName<T>();
  switch (GetMode()) {
    case kSkip:
      return Skip(name);
    case kLoad:
      if constexpr (std::is_same_v<T, std::string>) {
        return ReadValue(name, value);
      } else {
        std::string text;
        // True means that text was found, not that all of it was a number: "1,2" for a point sets
        // x and y, keeps z and still answers true.
        if (!ReadValue(name, text) || text.empty()) return false;
        FromElementText(text, value);
        return true;
      }
    case kWrite: {
      std::string text;
      ValueToString(value, text);
      return WriteValue(name, text, nullptr, nullptr);
    }
    default:
      // Nothing is exchanged in this mode; strings answer true and the other types false, with the
      // value unchanged.
      return std::is_same_v<T, std::string>;
  }
}

// The template body is visible only in this file, so a type without a line here and in the header
// fails to link.
template bool MvXMLfiler::ExchangeValue<std::string>(std::string&, const char*);
template bool MvXMLfiler::ExchangeValue<double>(double&, const char*);
template bool MvXMLfiler::ExchangeValue<AcGePoint3d>(AcGePoint3d&, const char*);
template bool MvXMLfiler::ExchangeValue<AcGeVector3d>(AcGeVector3d&, const char*);

bool MvXMLfiler::Exchange(std::string& value, const char* name) {
  return ExchangeValue(value, name);
}

template <class T>
bool MvXMLfiler::ExchangeValueVector(std::vector<T>& values, const char* containerName,
                                     const char* itemName) {
  if (itemName == nullptr) itemName = DefaultName<T>();
  MvXMLfilerMarkState container(this, containerName != nullptr ? containerName : "vector");
  // Without the container element nothing is exchanged, and when loading the vector stays as it
  // was.
  if (!container.entered) return false;
  switch (GetMode()) {
    case kSkip: {
      T item{};
      return ExchangeValue(item, itemName);
    }
    case kLoad:
      for (;;) {
        // An item found as an attribute of the container is not consumed: taking it
        // once is all the loop may do.
        const bool fromAttribute = !FindChild(itemName);
        // Items 1.5 and 2 are appended in turn; the third round finds nothing and ends the loop.
        // Loading answers true even when no item was found.
        T item{};
        if (!ExchangeValue(item, itemName)) break;
        values.push_back(std::move(item));
        if (fromAttribute) break;
      }
      return true;
    case kWrite:
      for (T& item : values) {
        // Stops at the first item that cannot be written; those before it stay in the document.
        if (!ExchangeValue(item, itemName)) return false;
      }
      return true;
    default:
      return false;
  }
}

bool MvXMLfiler::ExchangeVector(std::vector<double>& values, const char* containerName,
                                const char* itemName) {
  return ExchangeValueVector(values, containerName, itemName);
}

bool MvXMLfiler::ExchangeVector(std::vector<std::string>& values, const char* containerName,
                                const char* itemName) {
  return ExchangeValueVector(values, containerName, itemName);
}

bool MvXMLfiler::ExchangeVector(std::vector<AcGePoint3d>& values, const char* containerName,
                                const char* itemName) {
  return ExchangeValueVector(values, containerName, itemName);
}
