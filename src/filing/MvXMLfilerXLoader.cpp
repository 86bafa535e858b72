#include "filing/MvXMLfilerXLoader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/make_shared.hpp>
#include <cstring>

#include "filing/ztxml/ztXML.h"
#include "win/WinPath.h"

namespace {

// A whole file mapped read-only for the length of a load; others may read it meanwhile.
class ReadOnlyMapping {
 public:
  explicit ReadOnlyMapping(const std::string& hostPath) {
    fd_ = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return;
    size_ = static_cast<std::size_t>(info.st_size);
    void* data = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd_, 0);
    if (data != MAP_FAILED) data_ = static_cast<const char*>(data);
  }
  ReadOnlyMapping(const ReadOnlyMapping&) = delete;
  ReadOnlyMapping& operator=(const ReadOnlyMapping&) = delete;
  ~ReadOnlyMapping() {
    if (data_ != nullptr) ::munmap(const_cast<char*>(data_), size_);
    if (fd_ >= 0) ::close(fd_);
  }

  const char* begin() const { return data_; }
  const char* end() const { return data_ + size_; }
  bool mapped() const { return data_ != nullptr; }

 private:
  int fd_ = -1;
  const char* data_ = nullptr;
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
  const auto left = xml_->currentNode;
  if (!left || !BearsName(*left, name)) return false;
  const auto parent = left->parent.lock();
  if (!parent) return false;
  xml_->currentNode = parent;
  parent->RemoveChild(left);
  return true;
}

bool MvXMLfilerXLoader::Load(const char* fileName) {
  if (fileName == nullptr || *fileName == '\0') return false;
  const ReadOnlyMapping file(win::HostPath(fileName));
  return file.mapped() && LoadText(file.begin(), file.end());
}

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

bool MvXMLfilerXLoader::LoadTransformed(const char*, const char*) {
  return false;
}
