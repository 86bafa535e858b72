// Layouts and their plot settings. The stand-in host draws model space only, so its one
// layout is "Model", the active layout whenever one is asked for. Layouts live in the
// named-objects dictionary under "ACAD_LAYOUT", keyed by name, and are filed with the
// drawing; a drawing has none until one is created (PLOTROTATION creates "Model").
#pragma once

#include <string>

#include "arx/AcDbObject.h"

class AcDbDatabase;

class AcDbPlotSettings : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbPlotSettings)

  // Quarter turns of the plotted picture, counter-clockwise.
  enum PlotRotation { k0degrees = 0, k90degrees = 1, k180degrees = 2, k270degrees = 3 };

  PlotRotation plotRotation() const { return rotation_; }
  // The stand-in's setter in place of the host's plot-settings validator; a value
  // outside the four rotations is refused (eInvalidInput).
  Acad::ErrorStatus setPlotRotation(PlotRotation rotation);

  // After the object's items: the rotation (int16); a stored rotation outside 0 to 3
  // refuses the record.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Group 100 "AcDbPlotSettings", then 73 the rotation (other groups of the subclass are
  // read over).
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  PlotRotation rotation_ = k0degrees;
};

class AcDbLayout : public AcDbPlotSettings {
  ACRX_DECLARE_MEMBERS(AcDbLayout)

  Acad::ErrorStatus getLayoutName(const ACHAR*& name) const;
  Acad::ErrorStatus setLayoutName(const ACHAR* name);
  // The block table record the layout shows (model space for "Model").
  AcDbObjectId getBlockTableRecordId() const;
  Acad::ErrorStatus setBlockTableRecordId(const AcDbObjectId& id);

  // After the plot settings: the name (string), the block table record (hard pointer).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Group 100 "AcDbLayout", then 1 the name and 330 the block table record; readers of
  // DXF find a layout's block through it. The layout groups of other writers that the
  // stand-in does not model (flags, tab order, limits, UCS) are read over.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::wstring name_;
  AcDbObjectId blockRecordId_;
};

// The layouts of a database (the working database when none is given).
class AcDbLayoutManager {
 public:
  static constexpr const ACHAR* kModelLayoutName = L"Model";
  static constexpr const ACHAR* kLayoutDictionary = L"ACAD_LAYOUT";

  // The active layout's name: "Model" with allowModel, else eKeyNotFound (no paper
  // space layouts); eNoDatabase without a database.
  Acad::ErrorStatus getActiveLayoutName(std::wstring& name, bool allowModel, const AcDbDatabase* database = nullptr);
  // The layout of that name, or the null id.
  AcDbObjectId findLayoutNamed(const ACHAR* name, const AcDbDatabase* database = nullptr);
  // A new layout of the name in the database's layout dictionary (made when missing);
  // the block record id is model space's. eDuplicateKey when the name is taken.
  Acad::ErrorStatus createLayout(const ACHAR* name, AcDbObjectId& layoutId, AcDbObjectId& blockTableRecordId,
                                 AcDbDatabase* database = nullptr);
};
