// Layouts and their plot settings. Layouts live in the named-objects dictionary under
// "ACAD_LAYOUT", keyed by name, and are filed with the drawing; a drawing has none until
// one is created (PLOTROTATION creates "Model"). "Model" shows model space; each paper
// layout shows a paper space block of its own. The stand-in host draws model space only
// and none of its commands switches layouts: the current layout is model space's unless
// a program makes a paper layout current.
#pragma once

#include <string>
#include <vector>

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
  // The layout's place among the tabs: 0 for "Model", then 1, 2, ... for the paper
  // layouts in the order they were made (their handles), so that it survives every
  // file; the stand-in offers no reordering of tabs.
  int getTabOrder() const;
  // Editor state, neither filed nor copied: whether the layout is the current one
  // (AcDbLayoutManager::setCurrentLayout), and the viewport CVPORT names in a paper
  // layout, 1 (the paper space view itself) until set. Set while open for read, as a
  // change of the view, not of the drawing.
  bool isCurrent() const { return current_; }
  void setCurrent(bool current) const { current_ = current; }
  Adesk::Int16 activeViewport() const { return viewport_; }
  void setActiveViewport(Adesk::Int16 number) const { viewport_ = number; }

  // After the plot settings: the name (string), the block table record (hard pointer).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Group 100 "AcDbLayout", then 1 the name, 71 the tab order and 330 the block table
  // record; readers of DXF find a layout's block through it. The layout groups of other
  // writers that the stand-in does not model (flags, limits, UCS) are read over, and so
  // is the tab order, which follows from the handles.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // The groups of a layout after its handle and owner, from the plot settings' marker on;
  // DXFOUT writes them for the layouts a file needs that the drawing lacks too.
  static void writeDxfSettings(AcDbDxfFiler& filer, PlotRotation rotation, const std::wstring& name, int tabOrder,
                               const AcDbObjectId& block);

 private:
  std::wstring name_;
  AcDbObjectId blockRecordId_;
  friend class AcDbLayoutManager;
  mutable bool current_ = false;
  mutable Adesk::Int16 viewport_ = 1;
};

// The layouts of a database (the working database when none is given).
class AcDbLayoutManager {
 public:
  static constexpr const ACHAR* kModelLayoutName = L"Model";
  static constexpr const ACHAR* kLayoutDictionary = L"ACAD_LAYOUT";

  // The name of the current layout when it is a paper layout, else "Model" with
  // allowModel (eKeyNotFound without); eNoDatabase without a database.
  Acad::ErrorStatus getActiveLayoutName(std::wstring& name, bool allowModel, const AcDbDatabase* database = nullptr);
  // Makes the layout of that name current, the others not (the layouts of a drawing
  // just read are none, so it opens in model space). eKeyNotFound for no such layout.
  Acad::ErrorStatus setCurrentLayout(const ACHAR* name, const AcDbDatabase* database = nullptr);
  // The current paper layout, or null in model space.
  AcDbObjectId currentPaperLayoutId(const AcDbDatabase* database = nullptr);
  // The block of the current layout: the current paper layout's, else model space (null
  // in a database without blocks).
  AcDbObjectId currentSpaceId(const AcDbDatabase* database = nullptr);
  // The layout that shows the block, or null.
  AcDbObjectId findLayoutOfBlock(const AcDbObjectId& blockId, const AcDbDatabase* database = nullptr);
  // The layout of that name, or the null id.
  AcDbObjectId findLayoutNamed(const ACHAR* name, const AcDbDatabase* database = nullptr);
  // The stand-in's walk over the layouts: their ids in handle order.
  std::vector<AcDbObjectId> layoutIds(const AcDbDatabase* database = nullptr);
  // A new layout of the name in the database's layout dictionary (made when missing).
  // "Model" shows model space; the first paper layout "*Paper_Space", each further one a
  // new block "*Paper_Space<n>" (the lowest free n from 0). eDuplicateKey when the name
  // is taken.
  Acad::ErrorStatus createLayout(const ACHAR* name, AcDbObjectId& layoutId, AcDbObjectId& blockTableRecordId,
                                 AcDbDatabase* database = nullptr);
};
