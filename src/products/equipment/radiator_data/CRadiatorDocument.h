// The radiator data document (root CRadiatorDocumentType): created, loaded and saved
// by the binding runtime's document; the schema needs no namespace declared on the root.
// Whoever creates, loads or saves one sets the root element name and schema location.
#pragma once

#include "msxml/CSchemaDocument.h"

class CRadiatorDocument : public CSchemaDocument {
 protected:
  void DeclareNamespaces(CNode& root) override;
};
