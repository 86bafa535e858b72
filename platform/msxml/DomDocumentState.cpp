#include "msxml/DomDocumentState.h"

#include <libxml/tree.h>

#include <vector>

#include "msxml/SafeXml.h"

namespace msxml_detail {

DomDocumentState::~DomDocumentState() {
  // A detached node may since have been put under another detached node; only the tops
  // of detached subtrees are freed, and they are all found before any is freed.
  std::vector<xmlNodePtr> tops;
  for (xmlNodePtr node : detached_) {
    if (node->parent == nullptr) tops.push_back(node);
  }
  for (xmlNodePtr node : tops) xmlFreeNode(node);
  xmlFreeDoc(doc_);
}

std::shared_ptr<DomDocumentState> DomDocumentState::CreateEmpty() {
  InitialiseXml();
  return std::make_shared<DomDocumentState>(xmlNewDoc(BAD_CAST "1.0"));
}

}  // namespace msxml_detail
