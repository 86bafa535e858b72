/*
 * Builds an XML document in memory, element by element, as an object's exchanges run. WriteValue
 * and WriteAttributePair enter an element through a mark, fill it, and let the mark's destructor
 * leave it. They share xml_, whose current node stays null until an Enter follows the one that
 * made the document. The root therefore has to exist, through SetRootName or a first Enter, before
 * a value can be written.
 */
#include "filing/MvXMLfilerXWriter.h"

#include <boost/make_shared.hpp>

#include "filing/MvXMLfilerXMarkState.h"
#include "filing/ztxml/ztXML.h"

int MvXMLfilerXWriter::GetMode() {
  return kWrite;
}

bool MvXMLfilerXWriter::WriteValue(const char* name, const std::string& text,
                                   const char* attributeName, const char* attributeValue) {
  MvXMLfilerXMarkState mark(this, name);
  // Entering a fresh writer makes the document only and leaves no current element.
  if (!mark.entered || !xml_->currentNode) return false;
  xml_->currentNode->SetText(text);
  if (attributeName != nullptr && attributeValue != nullptr)
    xml_->currentNode->SetAttribute(attributeName, attributeValue);
  return true;
}

bool MvXMLfilerXWriter::WriteAttributePair(const char* name, const char* firstName,
                                           const char* firstValue, const char* secondName,
                                           const char* secondValue) {
  MvXMLfilerXMarkState mark(this, name);
  if (!mark.entered || !xml_->currentNode) return false;
  // Null values are passed on as empty text here, while in WriteValue a null name or value drops
  // the attribute.
  SetAttribute(firstName, firstValue != nullptr ? firstValue : "");
  SetAttribute(secondName, secondValue != nullptr ? secondValue : "");
  return true;
}

// The declaration and the root element are built as nodes, not parsed from a text made
// with the name, so a name holding markup characters cannot change the document's shape.
void MvXMLfilerXWriter::CreateDocument(const char* name) {
  ztXML::Node::Ptr document = boost::make_shared<ztXML::Document>();
  auto declaration = boost::make_shared<ztXML::ProcessInstr>();
  declaration->name = "xml";
  declaration->SetAttribute("version", "1.0");
  declaration->SetAttribute("encoding", "ISO-8859-1");
  // The parent link is set by hand beside the push_back. Such links do not own the parent, which
  // is why Leave has to lock them.
  declaration->parent = document;
  document->children.push_back(declaration);
  ztXML::AddElement(document, std::string(name));
  xml_->document = document;
  // The root is the first node after the instructions.
  xml_->rootNode.reset();
  while (auto child = document->GetChild(document->childCursor++)) {
    if (child->GetType() != ztXML::kProcessInstrType) {
      xml_->rootNode = child;
      break;
    }
  }
}

bool MvXMLfilerXWriter::Enter(const char* name) {
  if (name == nullptr) return false;
  if (!xml_->document) {
    CreateDocument(name);
    return true;
  }
  // After SetRootName("A"), Enter("B") comes through here: B is added below A and becomes current,
  // and Leave("B") then makes A current.
  if (!xml_->currentNode) {
    const auto& parent = xml_->rootNode ? xml_->rootNode : xml_->document;
    auto element = ztXML::AddElement(parent, std::string(name));
    if (!xml_->rootNode) xml_->rootNode = element;
    xml_->currentNode = element;
    return true;
  }
  auto element = ztXML::AddElement(xml_->currentNode, std::string(name));
  if (!element) return false;
  xml_->currentNode = element;
  return true;
}

bool MvXMLfilerXWriter::Leave(const char* name) {
  const auto& current = xml_->currentNode;
  if (!current || !BearsName(*current, name)) return false;
  // current refers to xml_->currentNode itself, so the parent is held in its own pointer before
  // the assignment below replaces what current refers to.
  const auto parent = current->parent.lock();
  if (!parent) return false;
  xml_->currentNode = parent;
  return true;
}

bool MvXMLfilerXWriter::SetRootName(const char* name) {
  rootName = name != nullptr ? name : "";
  return Enter(name);
}
