// A block reference arrayed in rows and columns (DXF INSERT with the subclass
// AcDbMInsertBlock): the block is shown in every cell, the cells spaced along the
// reference's own x and y axes as its rotation turns them (spacing is not scaled).
#pragma once

#include "arx/AcDbBlockReference.h"

class AcDbMInsertBlock : public AcDbBlockReference {
  ACRX_DECLARE_MEMBERS(AcDbMInsertBlock)

  AcDbMInsertBlock() = default;

  Adesk::UInt16 columns() const { return columns_; }
  Adesk::UInt16 rows() const { return rows_; }
  double columnSpacing() const { return columnSpacing_; }
  double rowSpacing() const { return rowSpacing_; }
  // eInvalidInput for no column or no row (the reference would show nothing).
  Acad::ErrorStatus setColumns(Adesk::UInt16 columns);
  Acad::ErrorStatus setRows(Adesk::UInt16 rows);
  Acad::ErrorStatus setColumnSpacing(double spacing);
  Acad::ErrorStatus setRowSpacing(double spacing);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

 protected:
  void subList() const override;
  // One block transform per cell, row by row.
  std::vector<AcGeMatrix3d> placements() const override;
  const ACHAR* dxfSubclassName() const override { return L"AcDbMInsertBlock"; }
  bool readDxfGroup(const resbuf& rb) override;
  void writeDxfGroups(AcDbDxfFiler* filer) const override;

 private:
  Adesk::UInt16 columns_ = 1;
  Adesk::UInt16 rows_ = 1;
  double columnSpacing_ = 0.0;
  double rowSpacing_ = 0.0;
};
