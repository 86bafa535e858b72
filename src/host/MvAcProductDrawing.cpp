/*
 * Forwards both questions to existing functions; the leading :: in CopyEntityProduct reaches the
 * free function, without which the method would call itself.
 */
#include "host/MvAcProductDrawing.h"

#include "host/MvAcProductInterface.h"
#include "host/MvAcTableWriteBack.h"

bool MvAcProductDrawing::ObjectIdOfHandle(AcDbDatabase* database, const std::string& handle,
                                          AcDbObjectId& id) const {
  return MvAcProductInterface::ObjectIdOfHandle(database, handle, id);
}

MvProduct* MvAcProductDrawing::CopyEntityProduct(const AcDbObjectId& id) const { return ::CopyEntityProduct(id); }
