// Layers: a colour, a linetype and the off, frozen, frozen-in-new-viewports and locked
// switches.
#pragma once

#include "arx/AcDbSymbolTable.h"

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord)

  // The layer's colour index, 1 to 255 (7 by default).
  Adesk::UInt16 colorIndex() const { return colorIndex_; }
  void setColorIndex(Adesk::UInt16 color);
  AcDbObjectId linetypeObjectId() const { return linetypeId_; }
  void setLinetypeObjectId(AcDbObjectId id);
  bool isOff() const { return off_; }
  void setIsOff(bool off);
  bool isFrozen() const { return frozen_; }
  Acad::ErrorStatus setIsFrozen(bool frozen);
  // Frozen in every viewport made from now on (filed from drawing-file version 3).
  bool VPDFLT() const { return vpFrozen_; }
  void setVPDFLT(bool frozen);
  // Off or frozen: what lies on the layer is neither drawn, plotted nor picked. The
  // selection ALL still takes what lies on a layer that is only off.
  bool isHidden() const { return off_ || frozen_; }
  bool isLocked() const { return locked_; }
  void setIsLocked(bool locked);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void readDxfField(AcDbDxfFiler* filer, const resbuf& item) override;

 private:
  Adesk::UInt16 colorIndex_ = 7;
  AcDbObjectId linetypeId_;
  bool off_ = false;
  bool frozen_ = false;
  bool locked_ = false;
  bool vpFrozen_ = false;
};

ACDB_DECLARE_SYMBOL_TABLE(Layer)
