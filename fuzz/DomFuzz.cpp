// The DOM stand-in: arbitrary bytes loaded as an XML file and every node visited.
// (Saving is left out: each save waits for the disk.)
#include <filesystem>
#include <functional>

#include "FuzzSupport.h"
#include "msxml/IXMLDOMDocument.h"

namespace {

void Visit(const IXMLDOMNodePtr& node, int depth) {
  if (!node || depth > 64) return;
  node->GetnodeName();
  node->GetnodeValue();
  node->Gettext();
  for (IXMLDOMNodePtr child = node->GetfirstChild(); child; child = child->GetnextSibling()) Visit(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring path = std::filesystem::path(fuzz::ScratchFile(data, size, "input.xml")).wstring();
  IXMLDOMDocumentPtr document;
  if (FAILED(document.CreateInstance(L"msxml2.domdocument"))) return 0;
  document->Putasync(false);
  if (!document->load(path)) return 0;
  Visit(document->GetdocumentElement(), 0);
  return 0;
}
