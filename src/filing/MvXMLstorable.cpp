/*
 * Moves model objects to and from XML files by running their own Serialize against a filer. Parse
 * and ParseMultiple load a document and then share SerializeLoaded; Store names the root,
 * serializes into memory and saves last. SerializeElement wraps the same call in one named
 * element, which lets objects nest.
 */
#include "filing/MvXMLstorable.h"

#include "filing/MvXMLfilerLoader.h"
#include "filing/MvXMLfilerWriter.h"

MV_DEFINE_CLASS(MvXMLstorable, "MvXMLstorable", "MvObject")

namespace {

// The position that Parse and ParseMultiple read from, once the document is loaded.
bool SerializeLoaded(MvXMLstorable* object, MvXMLfilerLoader& loader, const char* rootName) {
  if (rootName != nullptr) return SerializeElement(&loader, object, rootName);
  return object->Serialize(&loader);
}

}  // namespace

bool MvXMLstorable::Parse(const char* fileName, const char* rootName) {
  MvXMLfilerLoader loader;
  if (!loader.Load(fileName)) return false;
  return SerializeLoaded(this, loader, rootName);
}

bool MvXMLstorable::ParseMultiple(const char* dataFileName, const char* styleSheetFileName,
                                  const char* rootName) {
  MvXMLfilerLoader loader;
  if (!loader.LoadTransformed(dataFileName, styleSheetFileName)) return false;
  return SerializeLoaded(this, loader, rootName);
}

bool MvXMLstorable::Store(const char* fileName, const char* rootName) {
  MvXMLfilerWriter writer;
  if (fileName == nullptr || *fileName == '\0') return false;
  std::string defaultRoot;
  if (rootName == nullptr && IsA() != nullptr) {
    // The name is copied into a string that outlives the pointer taken from it.
    defaultRoot = IsA()->GetName();
    rootName = defaultRoot.c_str();
  }
  if (rootName != nullptr) writer.SetRootName(rootName);
  if (!Serialize(&writer)) return false;
  return writer.Save(fileName);
}

bool MvXMLstorable::Serialize(MvXMLfiler*) { return true; }

// While loading, ExchangeVector calls this with a null name until it answers false, and takes that
// as the end of the items. The object must not be null.
bool SerializeElement(MvXMLfiler* filer, MvXMLstorable* object, const char* name) {
  std::string className;
  if (name == nullptr) {
    if (object->IsA() == nullptr) return false;
    className = object->IsA()->GetName();
    name = className.c_str();
  }
  MvXMLfilerMarkState element(filer, name);
  return element.entered && object->Serialize(filer);
}

void GetGenMergeXslPath(const std::string& path, std::string& result) {
  // Drive ("C:") and folder, which keeps its closing separator, as the path splits.
  const std::string::size_type drive = path.size() >= 2 && path[1] == ':' ? 2 : 0;
  // In "C:/d/x.xml" the last separator is at 4, so folderEnd is 5 and "C:/d/" is kept; "C:x.xml"
  // has no separator and keeps "C:".
  const std::string::size_type lastSeparator = path.find_last_of("/\\");
  const std::string::size_type folderEnd =
      lastSeparator == std::string::npos || lastSeparator < drive ? drive : lastSeparator + 1;
  // path and result must be different strings, since result is emptied before path is copied.
  result.clear();
  if (folderEnd >= 256) return;
  result.assign(path, 0, folderEnd);
  result += "Gen_merge.xsl";
  for (char& c : result) {
    if (c == '/') c = '\\';
  }
}
