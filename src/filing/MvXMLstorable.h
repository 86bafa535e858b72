// The base of the model objects kept in XML files through the MSXML filer (pipe series,
// generic product data, radiator and coil data). A derived class names its persistent
// fields once, in Serialize, as typed exchanges by element name with the filer; the same
// Serialize reads when the filer loads and writes when it writes. Parse, ParseMultiple
// and Store wrap it: each builds its own filer and document and releases them before it
// returns. What the DOM raises (`_com_error`) passes to their callers.
//
// The files Store writes are UTF-8 with the declaration 'version="1.0"
// encoding="UTF-8"', the root element named by the root name (default: the registered
// class name), one child element per exchanged value and no white space or attributes.
#pragma once

#include <string>
#include <vector>

#include "filing/MvXMLfiler.h"
#include "filing/MvXMLfilerMarkState.h"
#include "object/MvClassFamily.h"
#include "object/MvObject.h"

class MvXMLstorable : public MvObject {
 public:
  MV_DECLARE_CLASS(MvXMLstorable)

  // Reads the object from the file. Without a root name from the document element,
  // whatever its name; with one from the first child of the document element of that
  // name (never the document element itself). False when the file does not load, that
  // child is missing or Serialize fails; fields read before a failure keep their values.
  virtual bool Parse(const char* fileName, const char* rootName);
  // The same on the document made by transforming the data file with the XSL style
  // sheet; false when either file does not load (the data file is not read instead).
  virtual bool ParseMultiple(const char* dataFileName, const char* styleSheetFileName,
                             const char* rootName);
  // Writes the object to the file; false for an empty file name or when Serialize fails,
  // and then no file is written.
  virtual bool Store(const char* fileName, const char* rootName);
  // Exchanges the fields with the filer; derived classes call their base first and give
  // up when it fails. The base has no fields and answers true.
  virtual bool Serialize(MvXMLfiler* filer);
};

// The style sheet "Gen_merge.xsl" in the folder of the file, every '/' turned into '\'
// ("C:/d/gen_files.xml" gives "C:\d\Gen_merge.xsl"). Empty when the drive and folder hold
// 256 characters or more.
void GetGenMergeXslPath(const std::string& path, std::string& result);

template <class T>
bool MvXMLfiler::ExchangeVector(std::vector<T>& items, const char* containerName) {
  MvXMLfilerMarkState container(this, containerName != nullptr ? containerName : "vector");
  if (!container.entered) return false;
  switch (GetMode()) {
    case kSkip:
      return Skip(T::Desc() ? T::Desc()->GetName().c_str() : nullptr);
    case kLoad:
      for (;;) {
        T item;
        if (!SerializeElement(this, &item, nullptr)) return true;
        items.push_back(std::move(item));
      }
    case kWrite:
      for (T& item : items) {
        if (!SerializeElement(this, &item, nullptr)) return false;
      }
      return true;
    default:
      return false;
  }
}

template <class T>
bool MvXMLfiler::ExchangeList(std::vector<T>& items, const char* itemName) {
  if (itemName == nullptr && T::Desc()) itemName = T::Desc()->GetName().c_str();
  switch (GetMode()) {
    case kSkip:
      return Skip(itemName);
    case kLoad:
      for (;;) {
        T item;
        MvXMLfilerMarkState element(this, itemName);
        if (!element.entered) return true;
        if (!item.Serialize(this)) return false;
        items.push_back(std::move(item));
      }
    case kWrite:
      for (T& item : items) {
        MvXMLfilerMarkState element(this, itemName);
        if (!element.entered || !item.Serialize(this)) return false;
      }
      return true;
    default:
      return false;
  }
}

template <class T>
bool ExchangeListElement(MvXMLfiler* filer, std::vector<T>& items, const char* containerName,
                         const char* itemName) {
  MvXMLfilerMarkState container(filer, containerName != nullptr ? containerName : "vector");
  if (!container.entered) return false;
  return filer->ExchangeList(items, itemName);
}
