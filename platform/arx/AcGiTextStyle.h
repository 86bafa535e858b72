// A text style as the graphics interface uses it: font file, height, width factor and
// obliquing angle. The stand-in draws text without fonts, with one metric for every
// character: a box the text size high and the text size times the width factor wide
// (the text of AcDbText measures alike).
#pragma once

#include <string>

#include "acge/AcGePoint2d.h"
#include "arx/AcDbObjectId.h"
#include "arx/Acad.h"

class AcDbDatabase;
class AcGiWorldDraw;

class AcGiTextStyle {
 public:
  AcGiTextStyle() = default;

  void setFileName(const ACHAR* fileName) { fileName_ = fileName != nullptr ? fileName : L""; }
  const ACHAR* fileName() const { return fileName_.c_str(); }
  void setStyleName(const ACHAR* name) { styleName_ = name != nullptr ? name : L""; }
  const ACHAR* styleName() const { return styleName_.c_str(); }
  void setTextSize(double size) { textSize_ = size; }
  double textSize() const { return textSize_; }
  void setXScale(double scale) { xScale_ = scale; }
  double xScale() const { return xScale_; }
  void setObliquingAngle(double angle) { obliquingAngle_ = angle; }
  double obliquingAngle() const { return obliquingAngle_; }

  // Makes the style ready for drawing. The stand-in draws text without font files, so
  // every style loads; the result is the host's "loaded" flag set (1).
  int loadStyleRec(AcDbDatabase* database = nullptr) const;
  // The width and height of the text's box: the first len characters (-1: up to the
  // terminating zero), each as wide as the metric says; pen-up moves and escape codes
  // (raw or not) take no room of their own here. (0, 0) for no text.
  AcGePoint2d extents(const ACHAR* text, bool penups, int len, bool raw, AcGiWorldDraw* context = nullptr) const;

 private:
  std::wstring fileName_ = L"txt";
  std::wstring styleName_;
  double textSize_ = 0.0;
  double xScale_ = 1.0;
  double obliquingAngle_ = 0.0;
};

// Fills style from the text style record of the id (name, font file, height, width factor).
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const AcDbObjectId& textStyleId);
