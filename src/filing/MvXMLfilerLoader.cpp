/*
 * Reads an MSXML document as a walk with one position, currentNode in the holder. A load puts it
 * on the document element, Enter moves it down to a child, and Leave moves it back up while
 * deleting the node just left. Because of that deletion, entering the same name again finds the
 * next element, and a value held in an element can be read once.
 */
#include "filing/MvXMLfilerLoader.h"

#include "util/MvUtil.h"

int MvXMLfilerLoader::GetMode() { return kLoad; }

bool MvXMLfilerLoader::ReadValue(const char* name, std::string& text) {
  if (Enter(name)) {
    GetText(text);
    return Leave(name);
  }
  // A value missing as an element may be an attribute; attributes are never removed.
  return GetAttribute(name, text);
}

bool MvXMLfilerLoader::Enter(const char* name) {
  IXMLDOMNodePtr child = FindChild(name);
  if (!child) return false;
  Holder().currentNode = std::move(child);
  return true;
}

bool MvXMLfilerLoader::Leave(const char* name) {
  IXMLDOMNodePtr parent = ParentToLeaveTo(name);
  if (!parent) return false;
  MvXMLfiler_XML_Holder& holder = Holder();
  // The removal needs currentNode to point at the child still, so it comes before the position
  // moves up.
  parent->removeChild(holder.currentNode);
  holder.currentNode = std::move(parent);
  return true;
}

bool MvXMLfilerLoader::LoadWith(bool (IXMLDOMDocument::*load)(const std::wstring&),
                                const char* source) {
  if (!CreateDocument()) return false;
  IXMLDOMDocument& document = *Holder().document;
  // An asynchronous load could return before parsing ends, when the error code and the document
  // element are not final.
  document.Putasync(false);
  if (!(document.*load)(ToWideString(source != nullptr ? source : ""))) {
    // Only the parse error's code decides; its details are not reported.
    if (document.GetparseError()->GeterrorCode() != 0) return false;
  }
  PositionAtDocumentElement();
  return true;
}

bool MvXMLfilerLoader::Load(const char* fileName) {
  return LoadWith(&IXMLDOMDocument::load, fileName);
}

bool MvXMLfilerLoader::LoadXML(const char* text) {
  return LoadWith(&IXMLDOMDocument::loadXML, text);
}

bool MvXMLfilerLoader::LoadTransformed(const char* dataFileName, const char* styleSheetFileName) {
  // Both inputs load into filers of their own, so a failing load returns before CreateDocument
  // touches this filer's document.
  MvXMLfilerLoader data;
  MvXMLfilerLoader styleSheet;
  if (!data.Load(dataFileName) || !styleSheet.Load(styleSheetFileName)) return false;
  if (!CreateDocument()) return false;
  MvXMLfiler_XML_Holder& holder = Holder();
  holder.document->Putasync(false);
  data.Holder().document->transformNodeToObject(styleSheet.Holder().document, holder.document);
  PositionAtDocumentElement();
  return true;
}
