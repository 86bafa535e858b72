/*
 * Files an object as a whole XML document through a loader or writer that lives for one call.
 * Parse and Store settle the element to start from and hand over to the virtual Serialize.
 * SerializeElement does the same for one nested element, so a subclass can file its parts from its
 * own Serialize.
 */
#include "filing/MvXMLstorableX.h"

#include <string>

#include "filing/MvXMLfilerXLoader.h"
#include "filing/MvXMLfilerXMarkState.h"
#include "filing/MvXMLfilerXWriter.h"

MV_DEFINE_CLASS(MvXMLstorableX, "MvXMLstorableX", "MvObject")

bool MvXMLstorableX::Parse(const char* fileName, const char* elementName) {
  MvXMLfilerXLoader loader;
  // A file whose root failed to read must not pass for a record read with nothing in it.
  if (!loader.Load(fileName) || !loader.HasRootElement()) return false;
  return elementName != nullptr ? SerializeElement(&loader, this, elementName) : Serialize(&loader);
}

bool MvXMLstorableX::ParseMultiple(const char* dataFileName, const char* styleSheetFileName,
                                   const char*) {
  MvXMLfilerXLoader loader;
  return loader.LoadTransformed(dataFileName, styleSheetFileName);
}

bool MvXMLstorableX::Store(const char* fileName, const char* rootName) {
  if (fileName == nullptr || *fileName == '\0') return false;
  const std::string root = rootName != nullptr ? std::string(rootName) : GetClassName();
  if (root.empty()) return false;
  MvXMLfilerXWriter writer;
  // The root must exist before Serialize: on a fresh writer the first Enter only makes the
  // document, so a first WriteValue would fail.
  writer.SetRootName(root.c_str());
  if (!Serialize(&writer)) return false;
  return writer.Save(fileName);
}

bool MvXMLstorableX::Serialize(MvXMLfilerX*) {
  return true;
}

bool SerializeElement(MvXMLfilerX* filer, MvXMLstorableX* object, const char* name) {
  if (filer == nullptr || object == nullptr) return false;
  const std::string element = name != nullptr ? std::string(name) : object->GetClassName();
  if (element.empty()) return false;
  // The mark leaves the element after Serialize returns. In a loader that also removes it, so
  // repeated calls with one name read successive elements and answer false once none is left.
  MvXMLfilerXMarkState mark(filer, element.c_str());
  return mark.entered && object->Serialize(filer);
}
