// A circular arc: a circle with start and end angles (radians, counter-clockwise from
// the plane's x axis).
#pragma once

#include "arx/AcDbCircle.h"

class AcDbArc : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbArc)

  AcDbArc() = default;
  AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
      : center_(center), radius_(radius), startAngle_(startAngle), endAngle_(endAngle) {}
  AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle)
      : center_(center), normal_(normal), radius_(radius), startAngle_(startAngle), endAngle_(endAngle) {}

  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& center);
  double radius() const { return radius_; }
  Acad::ErrorStatus setRadius(double radius);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double startAngle() const { return startAngle_; }
  Acad::ErrorStatus setStartAngle(double angle);
  double endAngle() const { return endAngle_; }
  Acad::ErrorStatus setEndAngle(double angle);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double thickness);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;

 private:
  AcGePoint3d center_;
  AcGeVector3d normal_{0, 0, 1};
  double radius_ = 1.0;
  double startAngle_ = 0.0;
  double endAngle_ = 0.0;
  double thickness_ = 0.0;
};
