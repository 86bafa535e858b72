// A product entity that gives its product to a plain block reference of the drawing
// ("MV_HVAC_BLOCK_ACTIVATOR"). Besides the product it names the block reference it
// activates and the anonymous group that holds the two; it owns neither. It is attached
// to the block reference as a persistent reactor by whoever creates it.
//
// DWG record: the whole MvAcEntity record, then the activated block and the block
// group as hard pointers. DXF record: the whole MvAcEntity record, then group 100
// "MvAcBlockActivator"; the ids are not written to DXF, so an activator read from DXF
// holds null ids. An activator whose product record could not be read keeps its ids
// inside the unread record and holds null ids.
#pragma once

#include "arx/AcDbObjectId.h"
#include "host/MvAcEntity.h"

class MvAcBlockActivator : public MvAcEntity {
  ACRX_DECLARE_MEMBERS(MvAcBlockActivator)

  static constexpr const ACHAR* kClassName = L"MvAcBlockActivator";

  MvAcBlockActivator() = default;

  // Registers the class below MvAcEntity as MvAcEntity::rxInit does; the caller
  // registers MvAcEntity first and rebuilds the class hierarchy.
  static void rxInit();
  static void rxInit(AppNameChangeFuncPtr appNameChange);
  static void rxUninit();

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  AcDbObjectId activatedBlock;  // the block reference given the product
  AcDbObjectId blockGroup;      // the anonymous group of the block reference and this
};
