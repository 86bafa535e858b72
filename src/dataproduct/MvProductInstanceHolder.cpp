/*
 * Writes gathered instances under the same list name that MvTubeSettings::Serialize exchanges, so
 * the root can read such a file back.
 */
#include "dataproduct/MvProductInstanceHolder.h"

bool MvProductInstanceHolder::Serialize(MvXMLfiler* filer) {
  return MvXMLstorable::Serialize(filer) && filer->ExchangeVector(instances, "MvProductDefInstances");
}

bool MvProductInstanceHolder::Store(const char* fileName, const char* rootName) {
  return MvXMLstorable::Store(fileName, rootName != nullptr ? rootName : "MvTubeSettings");
}
