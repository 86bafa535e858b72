/*
 * Builds an MSXML document from the top down, with currentNode as the place where the next element
 * goes. Enter appends an element and steps into it, and Leave steps back to the parent and keeps
 * what was written. The first Enter also has to create the document and its root. A root name set
 * beforehand replaces the name passed until a root exists.
 */
#include "filing/MvXMLfilerWriter.h"

#include "filing/MvXMLfilerMarkState.h"
#include "util/MvUtil.h"

int MvXMLfilerWriter::GetMode() { return kWrite; }

bool MvXMLfilerWriter::WriteValue(const char* name, const std::string& text,
                                  const char* attributeName, const char* attributeValue) {
  // The mark's destructor leaves the element on return, so the next value becomes a sibling and
  // not a child of this one.
  MvXMLfilerMarkState element(this, name);
  if (!element.entered) return false;
  try {
    Holder().currentNode->Puttext(ToWideString(text));
  } catch (const _com_error&) {
    // An element that cannot take its text stays empty; the value still counts as
    // written, as the DOM reports nothing more for it.
  }
  if (attributeName != nullptr && attributeValue != nullptr) {
    SetAttribute(attributeName, attributeValue);
  }
  return true;
}

bool MvXMLfilerWriter::CreateDocumentWithRoot(const char* name) {
  if (!CreateDocument()) return false;
  const std::string text =
      std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<") + name + "/>\n";
  if (Holder().document->loadXML(ToWideString(text))) PositionAtDocumentElement();
  return true;
}

bool MvXMLfilerWriter::Enter(const char* name) {
  MvXMLfiler_XML_Holder& holder = Holder();
  if (!holder.rootNode && !rootName.empty()) name = rootName.c_str();
  if (name == nullptr) return false;
  if (!holder.document) {
    if (!CreateDocumentWithRoot(name)) return false;
    // Parsing the initial text has already made the root and positioned on it; going on would add
    // a second element of that name. Without a root, the steps below try to create it through the
    // DOM.
    if (holder.rootNode) return true;
  }
  IXMLDOMNodePtr element;
  try {
    element = holder.document->createNode(NODE_ELEMENT, ToWideString(name), L"");
  } catch (const _com_error&) {
    return false;
  }
  if (!element) return false;
  if (holder.rootNode) {
    // A null reference node makes insertBefore append after the last child, which keeps the
    // elements in call order.
    IXMLDOMNodePtr inserted = holder.currentNode->insertBefore(element, nullptr);
    if (!inserted) return false;
    holder.currentNode = std::move(inserted);
    return true;
  }
  holder.document->appendChild(element);
  holder.rootNode = element;
  holder.currentNode = std::move(element);
  return true;
}

bool MvXMLfilerWriter::Leave(const char* name) {
  IXMLDOMNodePtr parent = ParentToLeaveTo(name);
  if (!parent) return false;
  Holder().currentNode = std::move(parent);
  return true;
}

bool MvXMLfilerWriter::SetRootName(const char* name) {
  rootName = name != nullptr ? name : "";
  return Enter(name);
}
