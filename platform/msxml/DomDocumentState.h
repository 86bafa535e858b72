// The libxml2 document behind one loaded or created DOM document, shared by every node
// reference into it, so that a node stays valid for as long as anyone holds it.
// Nodes taken out of the tree (removed, replaced, or made and not yet inserted) are
// kept here and freed with the document, never earlier: a reference to a removed
// element can still be read or inserted again.
#pragma once

#include <memory>
#include <unordered_set>

struct _xmlDoc;
struct _xmlNode;

namespace msxml_detail {

class DomDocumentState {
 public:
  // Takes ownership of `doc` (never null).
  explicit DomDocumentState(_xmlDoc* doc) : doc_(doc) {}
  DomDocumentState(const DomDocumentState&) = delete;
  DomDocumentState& operator=(const DomDocumentState&) = delete;
  ~DomDocumentState();

  // A new state around an empty document (no declaration, no element).
  static std::shared_ptr<DomDocumentState> CreateEmpty();

  _xmlDoc* doc() const { return doc_; }
  // `node` is now outside the tree; the state frees it at the end unless it is put back.
  void Detached(_xmlNode* node) { detached_.insert(node); }
  // `node` was put back into a tree, which frees it with the rest.
  void Attached(_xmlNode* node) { detached_.erase(node); }

 private:
  _xmlDoc* doc_;
  std::unordered_set<_xmlNode*> detached_;
};

}  // namespace msxml_detail
