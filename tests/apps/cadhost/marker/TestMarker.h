// A small application entity for the host's own tests: a labelled point with a count,
// registered by the test module at load time. It files every field in DWG and DXF and
// lists them, owner included, so that a round trip can be checked from the outside.
// It draws as a small cross with its label beside it; a marker labelled kFailingLabel
// throws from its drawing, so that the host's handling of a broken drawable can be tried
// from the outside; one labelled kBreakingLabel raises the break key (SIGINT) as it is
// drawn, as a user's Ctrl-C during a regeneration.
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"
#include "arx/AcDbEntity.h"

class TestMarker : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(TestMarker)

  static constexpr const wchar_t* kFailingLabel = L"fail";
  static constexpr const wchar_t* kBreakingLabel = L"break";
  static constexpr double kArm = 1.0;  // half the width of the cross

  TestMarker() = default;

  AcGePoint3d location() const { return location_; }
  Acad::ErrorStatus setLocation(const AcGePoint3d& point);
  const std::wstring& label() const { return label_; }
  Acad::ErrorStatus setLabel(const std::wstring& label);
  Adesk::Int32 count() const { return count_; }
  Acad::ErrorStatus setCount(Adesk::Int32 count);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Registers the class (once) and removes it again.
  static void registerClass();
  static void unregisterClass();

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;

 private:
  AcGePoint3d location_;
  std::wstring label_;
  Adesk::Int32 count_ = 0;
};
