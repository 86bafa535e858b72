// The host's answers to the product core's questions about the drawing: handles through
// MvAcProductInterface, products through the entity copy of the table write-back.
#pragma once

#include "product/MvProductDrawing.h"

class MvAcProductDrawing : public MvProductDrawing {
 public:
  bool ObjectIdOfHandle(AcDbDatabase* database, const std::string& handle, AcDbObjectId& id) const override;
  MvProduct* CopyEntityProduct(const AcDbObjectId& id) const override;
};
