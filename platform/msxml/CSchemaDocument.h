// The document of a data binding: creates, loads and saves the DOM document that a tree
// of node objects lives in. A binding's document class derives from it and declares the
// namespaces its schema needs on the root (DeclareNamespaces).
//
// Form of a created document: the declaration "version='1.0' encoding='ISO-8859-1'",
// the root element of the name set, "xmlns:xsi" with the XML Schema-instance namespace
// and, when a schema location is set, "xsi:noNamespaceSchemaLocation" (no namespace) or
// "xsi:schemaLocation" (the namespace, a blank and the location).
#pragma once

#include "msxml/CNode.h"
#include "win/CString.h"

class CSchemaDocument {
 public:
  virtual ~CSchemaDocument() = default;

  void SetRootElementName(const CString& namespaceURI, const CString& name);
  void SetSchemaLocation(const CString& location);

  // Makes a new DOM document whose root element takes over the content of `root`'s
  // element (left empty where it was) and points `root` at it. Raises CNodeException
  // "Call SetRootElementName first" while no root element name is set.
  void CreateDocument(CNode& root);
  // The root element of the document in the file. Raises CNodeException with the
  // parser's reason when it does not load.
  CNode Load(const CString& fileName);
  // Writes the document of `root` to the file: creates it first while `root` is still
  // the start of a tree without a document (its element in a document fragment), and
  // adds the schema location when a location is set and the root lacks it.
  void Save(const CString& fileName, CNode& root);

 protected:
  // Called with the root node object of each created document.
  virtual void DeclareNamespaces(CNode& root) = 0;

 private:
  // The attribute naming the schema location, and its value; empty when none is set.
  CString SchemaLocationName() const;
  void AddSchemaLocation(const IXMLDOMElementPtr& root) const;

  CString namespaceURI_;
  CString rootName_;
  CString schemaLocation_;
};
