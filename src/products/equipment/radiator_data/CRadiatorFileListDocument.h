// The radiator file list document (root CRadiatorFileListType): created, loaded and saved
// by the binding runtime's document; the schema needs no namespace declared on the root.
// Whoever creates, loads or saves one sets the root element name and schema location.
#pragma once

#include "msxml/CSchemaDocument.h"

class CRadiatorFileListDocument : public CSchemaDocument {
 protected:
  void DeclareNamespaces(CNode& root) override;
};
