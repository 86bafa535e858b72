/*
 * Reads XML by mapping a file into memory, parsing it into a ztXML tree and walking that tree
 * destructively. A load replaces the document and puts the position on its first element; Enter
 * then goes down to the first child bearing a name, and Leave goes up and removes the node left.
 * Repeated elements therefore come out in document order, each found once.
 */
#include "filing/MvXMLfilerXLoader.h"

#include <boost/make_shared.hpp>
#include <cstring>

#include "filing/ztxml/ztXML.h"
#include "win/WinFile.h"
#include "win/WinHandle.h"

namespace {

// A whole file mapped read-only for the length of a load, through the platform's file
// mapping; others may read it meanwhile. An empty file maps nothing.
class ReadOnlyMapping {
 public:
  explicit ReadOnlyMapping(const std::string& fileName) {
    HANDLE file = CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD sizeHigh = 0;
    // INVALID_FILE_SIZE is also the length of a file one byte short of 4 GiB, so such a file is
    // refused as well. Size 0 is sorted out because Windows cannot map an empty file.
    const DWORD size = GetFileSize(file, &sizeHigh);
    // Documents of 4 GiB or more are not loaded: their length would not fit the view.
    HANDLE mapping = size == INVALID_FILE_SIZE || size == 0 || sizeHigh != 0
                         ? nullptr
                         : CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    // The mapping object keeps the file open by itself, and the view later keeps the mapping, so
    // both handles can be closed early and the destructor only has to unmap.
    CloseHandle(file);
    if (mapping == nullptr) return;
    data_ = static_cast<const char*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0));
    CloseHandle(mapping);
    if (data_ != nullptr) size_ = size;
  }
  ReadOnlyMapping(const ReadOnlyMapping&) = delete;
  ReadOnlyMapping& operator=(const ReadOnlyMapping&) = delete;
  ~ReadOnlyMapping() {
    if (data_ != nullptr) UnmapViewOfFile(data_);
  }

  const char* begin() const { return data_; }
  const char* end() const { return data_ + size_; }
  bool mapped() const { return data_ != nullptr; }

 private:
  const char* data_ = nullptr;  // the view, owned
  std::size_t size_ = 0;
};

}  // namespace

int MvXMLfilerXLoader::GetMode() {
  return kLoad;
}

bool MvXMLfilerXLoader::ReadValue(const char* name, std::string& text) {
  if (Enter(name)) {
    GetText(text);
    return Leave(name);
  }
  return GetAttribute(name, text);
}

bool MvXMLfilerXLoader::Enter(const char* name) {
  const auto& current = xml_->currentNode;
  if (!current || name == nullptr) return false;
  // Comments, declarations and instructions are visited too, by their name.
  for (const auto& child : current->children) {
    if (BearsName(*child, name)) {
      xml_->currentNode = child;
      return true;
    }
  }
  return false;
}

bool MvXMLfilerXLoader::Leave(const char* name) {
  // A copy of the pointer, not a reference: currentNode changes before the removal, which still
  // needs the node that was left.
  const auto left = xml_->currentNode;
  if (!left || !BearsName(*left, name)) return false;
  const auto parent = left->parent.lock();
  // A node without a parent, such as the document itself, cannot be left, so the position never
  // moves above the top.
  if (!parent) return false;
  xml_->currentNode = parent;
  parent->RemoveChild(left);
  return true;
}

bool MvXMLfilerXLoader::Load(const char* fileName) {
  if (fileName == nullptr || *fileName == '\0') return false;
  const ReadOnlyMapping file(fileName);
  // An empty file maps nothing and gives false, whereas an empty text passed to LoadText gives
  // true and an empty document.
  return file.mapped() && LoadText(file.begin(), file.end());
}

// The range is half open and needs no terminating zero. The former document is dropped even when
// the range is empty, and the answer is true whatever the text holds; HasRootElement tells whether
// an element was found.
bool MvXMLfilerXLoader::LoadText(const char* first, const char* end) {
  ztXML::Node::Ptr document = boost::make_shared<ztXML::Document>();
  xml_->document = document;
  xml_->rootNode = document;
  xml_->currentNode = document;
  if (first != nullptr && end != nullptr && first < end) ztXML::ParseNodes(first, end, document);
  xml_->currentNode = ztXML::FirstElement(document);
  return true;
}

bool MvXMLfilerXLoader::LoadText(const char* text) {
  const char* end = text != nullptr ? text + std::strlen(text) : nullptr;
  return LoadText(text, end);
}

bool MvXMLfilerXLoader::HasRootElement() const {
  return ztXML::FirstElement(xml_->document) != nullptr;
}

bool MvXMLfilerXLoader::LoadTransformed(const char*, const char*) {
  return false;
}
