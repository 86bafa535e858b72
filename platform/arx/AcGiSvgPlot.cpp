/*
 * Turns a recording of drawn geometry into an SVG picture and writes it to a file. For each
 * recorded item the traits are resolved into a style and the geometry is projected into eye
 * coordinates as strokes, labels or, when shading, faces; these refer to their style by its index
 * in the style table. A fit, taken from the projected geometry or from a plot window, then maps
 * eye coordinates to pixels, so it can be made only after the items are added and the faces taken.
 * Last, the SVG text is gathered layer by layer and written in one go.
 */
#include "arx/AcGiSvgPlot.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <limits>
#include <map>
#include <numbers>
#include <vector>

#include "acge/AcGePoint2d.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcGiShadedFaces.h"
#include "arx/AcUtText.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

using Rgb = std::array<int, 3>;

// One is made per recorded item, without merging equal ones. The colour is kept both as numbers,
// which the shading of faces scales, and as the text that goes into the attributes.
struct Style {
  Rgb rgb{0, 0, 0};
  std::string colour;
  std::string layer;
  std::vector<double> dashes;  // in drawing units, already scaled by the linetype scale
  double width = 1.5;          // pixels
  bool fill = false;
};

// One stroke of the picture in eye coordinates: an open or closed run of points.
struct Stroke {
  // In world units, not pixels: the fit is applied only when the stroke is written.
  std::vector<AcGePoint2d> points;
  bool closed = false;
  size_t style = 0;
};

struct Label {
  AcGePoint2d position;
  double angle = 0.0;  // radians, counter-clockwise in eye coordinates
  double height = 0.0;
  std::string text;
  size_t style = 0;
  std::array<AcGePoint2d, 4> box;  // the corners of the text's box, which the fit takes in
};

// The components must lie in 0 to 255: the buffer holds just the hash, six digits and the
// terminator, so a three-digit component would push the last digits out.
std::string HexColour(const Rgb& rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
  return text;
}

// The colours of the host's colour indices: the seven named ones, the hue wheel of 10 to
// 249 (24 hues, five shades each, full and half saturation) and the greys.
// Colour 7 (white on the host's dark screen) is black on the white paper.
Rgb AciColour(int index) {
  static const Rgb kNamed[] = {{0, 0, 0},     {255, 0, 0},   {255, 255, 0},   {0, 255, 0},   {0, 255, 255},
                               {0, 0, 255},   {255, 0, 255}, {0, 0, 0},       {128, 128, 128}, {192, 192, 192}};
  // An index outside 0 to 255 matches no branch below and comes out black.
  double r = 0, g = 0, b = 0;
  if (index >= 0 && index <= 9) return kNamed[index];
  if (index >= 250 && index <= 255) {
    // The greys run evenly from 0.2 at index 250 (51 of 255) to 1.0 at 255 (white).
    r = g = b = 0.2 + 0.16 * (index - 250);
  } else if (index > 9 && index < 250) {
    // Integer division puts ten indices on one hue: 10 to 19 give 0 degrees, 240 to 249 give 345.
    const double hue = ((index / 10) - 1) * 15.0;
    // The last digit holds two choices: its half is the shade, from brightness 1.0 down to 0.3,
    // and its parity the saturation, even for full and odd for half.
    const int shade = (index % 10) / 2;
    const double value = 1.0 - 0.175 * shade;
    const double saturation = (index % 2) == 0 ? 1.0 : 0.5;
    const double h = hue / 60.0;
    const double c = value * saturation;
    // The usual conversion from hue, saturation and value. Index 30 has hue 30, so h = 0.5, c = 1,
    // x = 0.5 and m = 0, which gives 255, 128, 0. Index 31 halves the saturation: c = 0.5, x =
    // 0.25, m = 0.5, which gives 255, 191, 128.
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    const int sector = static_cast<int>(h) % 6;
    const double table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const double m = value - c;
    r = table[sector][0] + m;
    g = table[sector][1] + m;
    b = table[sector][2] + m;
  }
  return {static_cast<int>(r * 255 + 0.5), static_cast<int>(g * 255 + 0.5), static_cast<int>(b * 255 + 0.5)};
}

// Locale-free decimals for the picture's coordinates.
void Put(std::string& out, double value) {
  // There are two decimals even for whole numbers (12 becomes 12.00); Picture relies on the point
  // being there when it cuts the page height to an integer.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  out.append(text, result.ptr);
}

// Going byte by byte is sound in UTF-8, because the bytes of a multi-byte character never equal an
// ASCII character. The quote is escaped too, since the result also serves as an attribute value.
std::string Escaped(const std::wstring& text) {
  std::string out;
  for (const char c : acut_detail::WideToUtf8(text)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Resolves traits into picture styles, opening each layer and linetype once.
class StyleTable {
 public:
  // Appends a new style at each call and returns its index, which stays valid because styles are
  // never removed or reordered.
  size_t Of(const AcGiRecordedTraits& traits) {
    AcDbObjectId linetypeId = traits.linetypeId;
    int colour = traits.color;
    const Layer& layer = LayerOf(traits.layerId);
    // The layer's colour is taken before the test for 0, so that a layer whose own index is 0 also
    // ends up as colour 7.
    if (colour == 256) colour = layer.colour;
    if (colour == 0) colour = 7;
    const Linetype* linetype = LinetypeOf(linetypeId);
    // If the layer's linetype is itself ByLayer or ByBlock, the search stops there and the line is
    // drawn continuous.
    if (linetype == nullptr || linetype->byLayer) linetype = LinetypeOf(layer.linetypeId);
    Style style;
    style.rgb = AciColour(colour);
    // A true colour of another method, such as by layer, leaves the colour found from the index in
    // place.
    if (traits.trueColor && traits.trueColor->colorMethod() == AcCmEntityColor::kByColor) {
      style.rgb = {traits.trueColor->red(), traits.trueColor->green(), traits.trueColor->blue()};
    }
    style.colour = HexColour(style.rgb);
    style.layer = layer.name;
    if (linetype != nullptr && !linetype->byLayer) {
      // Gaps are stored as negative lengths, while SVG takes plain lengths that alternate between
      // dash and gap. A pattern of 0.5, -0.25 at scale 2 becomes 1, 0.5.
      for (const double d : linetype->dashes) style.dashes.push_back(std::fabs(d) * traits.linetypeScale);
    }
    // Line weights are hundredths of a millimetre, converted at 96 pixels to the inch: 50 gives
    // about 1.89 pixels. Weights up to 39 come out below 1.5 and keep that default, as do zero and
    // the negative special values.
    if (traits.lineWeight > 0) style.width = std::max(style.width, static_cast<double>(traits.lineWeight) * 96.0 / 2540.0);
    style.fill = traits.fillType == kAcGiFillAlways;
    styles_.push_back(std::move(style));
    return styles_.size() - 1;
  }
  const std::vector<Style>& styles() const { return styles_; }

 private:
  // The defaults stand for a layer whose id is null or whose record cannot be opened.
  struct Layer {
    std::string name = "0";
    int colour = 7;
    AcDbObjectId linetypeId;
  };
  struct Linetype {
    bool byLayer = false;  // ByLayer and ByBlock: the layer's linetype decides
    std::vector<double> dashes;
  };

  const Layer& LayerOf(AcDbObjectId id) {
    // The entry is made before the record is opened, so a layer that fails to open is remembered
    // with its defaults and not tried again.
    auto [it, added] = layers_.try_emplace(id);
    AcDbLayerTableRecord* record = nullptr;
    if (added && !id.isNull() && acdbOpenObject(record, id, AcDb::kForRead) == Acad::eOk) {
      it->second.name = acut_detail::WideToUtf8(record->getName());
      // A negative index counts as its positive one, -3 as 3; AciColour would turn it black.
      it->second.colour = std::abs(static_cast<int>(record->colorIndex()));
      it->second.linetypeId = record->linetypeObjectId();
      record->close();
    }
    return it->second;
  }

  // Returns null only for a null id. A record that cannot be opened yields an entry with no dashes
  // and byLayer false, so the line is drawn continuous and does not fall back to the layer's
  // linetype.
  const Linetype* LinetypeOf(AcDbObjectId id) {
    if (id.isNull()) return nullptr;
    auto [it, added] = linetypes_.try_emplace(id);
    AcDbLinetypeTableRecord* record = nullptr;
    if (added && acdbOpenObject(record, id, AcDb::kForRead) == Acad::eOk) {
      std::wstring name = record->getName();
      // Upper case makes the comparison with the two special names independent of how the drawing
      // spells them.
      std::transform(name.begin(), name.end(), name.begin(), ::towupper);
      it->second.byLayer = name == L"BYLAYER" || name == L"BYBLOCK";
      // A pattern without length is a continuous line and leaves the dashes empty, which PutStyle
      // takes as no dash attribute.
      if (record->patternLength() > 0.0) {
        for (int i = 0; i < record->numDashes(); ++i) it->second.dashes.push_back(record->dashLengthAt(i));
      }
      record->close();
    }
    return &it->second;
  }

  // Maps rather than vectors or hash tables with moving entries: the references and pointers
  // handed out by LayerOf and LinetypeOf must survive later insertions.
  std::map<AcDbObjectId, Layer> layers_;
  std::map<AcDbObjectId, Linetype> linetypes_;
  std::vector<Style> styles_;
};

// Projects the recording into strokes, labels and (shaded) faces in eye coordinates.
class Projection {
 public:
  // The picture turned counter-clockwise by the quarter turns.
  Projection(const AcGiRecordingViewport& viewport, int quarterTurns, bool shaded) : shaded_(shaded) {
    viewport.getWorldToEyeTransform(worldToEye_);
    // Multiplying from the left applies the turn after the view transform, so the picture turns
    // about the viewing axis and not about the world's z axis.
    worldToEye_.preMultBy(Turn(quarterTurns));
  }

  // Shared with the window fit, which must turn the window's centre exactly as the points are
  // turned. One quarter turn takes (1, 0) to (0, 1).
  static AcGeMatrix3d Turn(int quarterTurns) {
    return AcGeMatrix3d::rotation(quarterTurns * std::numbers::pi / 2.0, AcGeVector3d::kZAxis);
  }

  // Drops the depth, which strokes and labels do not need; shaded faces go through EyePoints,
  // which keeps z for sorting and lighting.
  AcGePoint2d Eye(const AcGePoint3d& p) const {
    const AcGePoint3d e = worldToEye_ * p;
    return {e.x, e.y};
  }

  // The style is an index into the style table and is carried along unread.
  void Add(const AcGiRecordedItem& item, size_t style) {
    switch (item.kind) {
      case Kind::kPolyline:
      case Kind::kPolygon: {
        Stroke stroke{{}, item.kind == Kind::kPolygon, style};
        for (const auto& p : item.points) stroke.points.push_back(Eye(p));
        strokes_.push_back(std::move(stroke));
        break;
      }
      case Kind::kCircle:
      case Kind::kArc:
        AddArc(item, style);
        break;
      case Kind::kShell:
        if (shaded_) {
          faces_.AddShell(EyePoints(item), item.faceList, style);
        } else {
          AddShell(item, style);
        }
        break;
      case Kind::kMesh:
        if (shaded_) {
          faces_.AddMesh(EyePoints(item), item.rows, item.columns, style);
        } else {
          AddMesh(item, style);
        }
        break;
      case Kind::kText: {
        const AcGePoint2d at = Eye(item.points.front());
        // Projecting a second point along the text's direction gives the angle as seen, with the
        // view and the quarter turns included. Text along the x axis in a plan view turned by one
        // quarter gets 90 degrees.
        const AcGePoint2d ahead = Eye(item.points.front() + item.direction);
        Label& label = labels_.emplace_back(Label{at, std::atan2(ahead.y - at.y, ahead.x - at.x), item.height,
                                                   Escaped(item.text), style, {}});
        const std::array<AcGePoint3d, 4> corners = acgiTextCorners(item);
        for (size_t k = 0; k < corners.size(); ++k) label.box[k] = Eye(corners[k]);
        break;
      }
    }
  }

  const std::vector<Stroke>& strokes() const { return strokes_; }
  const std::vector<Label>& labels() const { return labels_; }
  // The shaded faces, back to front, once the recording is added.
  std::vector<AcGiShadedFace> TakeFaces() { return faces_.TakeBackToFront(); }

 private:
  std::vector<AcGePoint3d> EyePoints(const AcGiRecordedItem& item) const {
    std::vector<AcGePoint3d> eye;
    eye.reserve(item.points.size());
    for (const auto& p : item.points) eye.push_back(worldToEye_ * p);
    return eye;
  }

  void AddArc(const AcGiRecordedItem& item, size_t style) {
    const AcGePoint3d centre = item.points.front();
    // A full circle gets 144 segments of 2.5 degrees, a quarter 36; very short arcs still get 8.
    const int segments = std::max(8, static_cast<int>(std::ceil(item.sweep / (2.0 * std::numbers::pi) * 144.0)));
    Stroke stroke{{}, item.kind == Kind::kCircle, style};
    for (int i = 0; i <= segments; ++i) {
      // The last point of a circle would repeat the first, and the polygon closes by itself. An
      // arc needs that point as its end.
      if (stroke.closed && i == segments) break;
      AcGeVector3d radius = item.direction;
      radius.rotateBy(item.sweep * i / segments, item.normal);
      stroke.points.push_back(Eye(centre + radius));
    }
    // A sector closes through the centre, a chord straight from end to start, and a simple arc
    // stays open. Only closed strokes can be filled.
    if (item.kind == Kind::kArc && item.arcType == kAcGiArcSector) {
      stroke.points.push_back(Eye(centre));
      stroke.closed = true;
    } else if (item.kind == Kind::kArc && item.arcType == kAcGiArcChord) {
      stroke.closed = true;
    }
    strokes_.push_back(std::move(stroke));
  }

  void Edge(const AcGePoint3d& a, const AcGePoint3d& b, size_t style) {
    strokes_.push_back({{Eye(a), Eye(b)}, false, style});
  }

  // Strokes each loop's edges separately, holes included, so an edge shared by two faces is drawn
  // twice. The vertex indices must lie within the points, and the visibility list must be empty or
  // hold one entry per edge.
  void AddShell(const AcGiRecordedItem& item, size_t style) {
    size_t edge = 0;
    for (size_t at = 0; at < item.faceList.size();) {
      const size_t n = static_cast<size_t>(std::abs(item.faceList[at]));
      // The edge number runs on across the loops and advances for hidden edges as well. With the
      // list 4 0 1 2 3 -3 4 5 6 the first loop has edges 0 to 3 and the hole 4 to 6.
      for (size_t k = 0; k < n; ++k, ++edge) {
        if (!item.edgeVisibility.empty() && item.edgeVisibility[edge] == kAcGiInvisible) continue;
        const auto from = static_cast<size_t>(item.faceList[at + 1 + k]);
        const auto to = static_cast<size_t>(item.faceList[at + 1 + (k + 1) % n]);
        Edge(item.points[from], item.points[to], style);
      }
      at += n + 1;
    }
  }

  void AddMesh(const AcGiRecordedItem& item, size_t style) {
    const size_t rows = item.rows, columns = item.columns;
    size_t edge = 0;
    // Visibility is numbered with the edges along the rows first, then those between rows, so the
    // order of the two loops below matters. A mesh of 3 rows and 4 columns has edges 0 to 8 along
    // its rows and 9 to 16 between them.
    auto visible = [&](size_t e) { return item.edgeVisibility.empty() || item.edgeVisibility[e] != kAcGiInvisible; };
    for (size_t r = 0; r < rows; ++r) {
      for (size_t c = 0; c + 1 < columns; ++c, ++edge) {
        if (visible(edge)) Edge(item.points[r * columns + c], item.points[r * columns + c + 1], style);
      }
    }
    for (size_t r = 0; r + 1 < rows; ++r) {
      for (size_t c = 0; c < columns; ++c, ++edge) {
        if (visible(edge)) Edge(item.points[r * columns + c], item.points[(r + 1) * columns + c], style);
      }
    }
  }

  AcGeMatrix3d worldToEye_;
  bool shaded_;
  std::vector<Stroke> strokes_;
  std::vector<Label> labels_;
  AcGiShadedFaces faces_;
};

// The uniform fit of the eye extents, or of the window, into the picture.
class Fit {
 public:
  Fit(const std::vector<Stroke>& strokes, const std::vector<Label>& labels,
      const std::vector<AcGiShadedFace>& faces) {
    // The extents start inverted, so the first finite point sets both ends; if none comes, minX
    // stays above maxX, which is the test for an empty picture below.
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    auto grow = [&](const auto& p) {
      // One infinite or undefined coordinate would otherwise spoil the scale of the whole picture.
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    };
    for (const auto& s : strokes) std::for_each(s.points.begin(), s.points.end(), grow);
    for (const auto& l : labels) std::for_each(l.box.begin(), l.box.end(), grow);
    // The outer loop is enough, as holes lie within it.
    for (const auto& f : faces) std::for_each(f.loops.front().begin(), f.loops.front().end(), grow);
    if (minX > maxX) minX = maxX = minY = maxY = 0.0;
    const double inner = AcGiSvgPlot::kCanvas - 2.0 * AcGiSvgPlot::kMargin;
    const double extent = std::max(maxX - minX, maxY - minY);
    // A picture with no extent, empty or a single point, is centred at scale 1 instead of dividing
    // by zero.
    scale_ = extent > 0.0 ? inner / extent : 1.0;
    centreX_ = (minX + maxX) / 2.0;
    centreY_ = (minY + maxY) / 2.0;
  }
  // The window fills a page of its own proportions, kCanvas wide; turned by a quarter or
  // three, it is fitted whole into that page again, centred.
  Fit(const AcGiPlotWindow& window, int quarterTurns) {
    // The window is given in eye coordinates before the turn, whereas the projected points are
    // already turned.
    const AcGePoint3d centre = Projection::Turn(quarterTurns) * AcGePoint3d(window.center.x, window.center.y, 0.0);
    const bool across = (quarterTurns % 2) != 0;
    const double width = across ? window.height : window.width, height = across ? window.width : window.height;
    // Scaled by the page's height before it is rounded, so that a window not turned
    // spans the whole width.
    const double page = window.height * AcGiSvgPlot::kCanvas / window.width;
    height_ = std::round(page);
    // The smaller ratio keeps the whole window on the page. With a canvas of 1000, a window of 200
    // by 100 has a page height of 500 and scale 5; turned by a quarter it is 100 by 200, so the
    // scale is min(10, 2.5) = 2.5 and it covers 250 by 500 pixels in the middle.
    scale_ = std::min(AcGiSvgPlot::kCanvas / width, page / height);
    centreX_ = centre.x;
    centreY_ = centre.y;
  }
  double X(double x) const { return AcGiSvgPlot::kCanvas / 2.0 + (x - centreX_) * scale_; }
  // The sign is reversed because y grows downward in SVG and upward in eye coordinates.
  double Y(double y) const { return height_ / 2.0 - (y - centreY_) * scale_; }
  double scale() const { return scale_; }
  double height() const { return height_; }

 private:
  double scale_ = 1.0, centreX_ = 0.0, centreY_ = 0.0;
  double height_ = AcGiSvgPlot::kCanvas;
};

// Writes attributes only, into an element the caller has opened and will close. The width is
// already in pixels, so the scale applies to the dashes alone.
void PutStyle(std::string& out, const Style& style, double scale, bool closed) {
  out += " stroke=\"" + style.colour + "\" stroke-width=\"";
  Put(out, style.width);
  out += "\" fill=\"";
  out += closed && style.fill ? style.colour : std::string("none");
  out += "\"";
  if (!style.dashes.empty()) {
    out += " stroke-dasharray=\"";
    for (size_t i = 0; i < style.dashes.size(); ++i) {
      if (i > 0) out += ' ';
      // A dot (length 0) is drawn as one pixel so that it shows.
      Put(out, std::max(style.dashes[i] * scale, 1.0));
    }
    out += "\"";
  }
}

void PutPoints(std::string& out, const Fit& fit, const std::vector<AcGePoint2d>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) out += ' ';
    Put(out, fit.X(points[i].x));
    out += ',';
    Put(out, fit.Y(points[i].y));
  }
}

void PutStroke(std::string& out, const Fit& fit, const Stroke& stroke, const Style& style) {
  out += stroke.closed ? "<polygon points=\"" : "<polyline points=\"";
  PutPoints(out, fit, stroke.points);
  out += "\"";
  PutStyle(out, style, fit.scale(), stroke.closed);
  out += " stroke-linecap=\"round\"/>\n";
}

// A face filled in its colour, darker the more it turns from the viewer, then the edges
// that go with it.
void PutFace(std::string& out, const Fit& fit, const AcGiShadedFace& face, const Style& style) {
  // A face seen edge-on keeps 30 percent of its colour, so it does not vanish into black.
  const double light = 0.3 + 0.7 * face.light;
  // Black (colour 7 on paper) is shaded as a mid grey, so that its faces still show.
  const bool black = style.rgb == Rgb{0, 0, 0};
  Rgb fill;
  // At light 0.5 the factor is 0.65: a red of 255 becomes 166, and a black face gets 130 in each
  // component.
  for (int c = 0; c < 3; ++c) fill[c] = static_cast<int>((black ? 200 : style.rgb[c]) * light + 0.5);
  out += "<path d=\"";
  // Each loop becomes a closed subpath of one path; the even-odd rule then leaves the holes open
  // whichever way their loops run.
  for (const auto& loop : face.loops) {
    for (size_t i = 0; i < loop.size(); ++i) {
      out += i == 0 ? "M" : " L";
      Put(out, fit.X(loop[i].x));
      out += ',';
      Put(out, fit.Y(loop[i].y));
    }
    out += " Z";
  }
  // A hairline of the face's own colour closes the seams that anti-aliasing leaves
  // between neighbouring faces.
  const std::string colour = HexColour(fill);
  out += "\" fill=\"" + colour + "\" fill-rule=\"evenodd\" stroke=\"" + colour + "\" stroke-width=\"0.75\"/>\n";
  for (const auto& [a, b] : face.edges) {
    // Edges take the style's own colour, not the shaded one, so they stand out from the fill.
    PutStroke(out, fit, {{{a.x, a.y}, {b.x, b.y}}, false, face.style}, style);
  }
}

void PutLabel(std::string& out, const Fit& fit, const Label& label, const Style& style) {
  const double x = fit.X(label.position.x), y = fit.Y(label.position.y);
  out += "<text x=\"";
  Put(out, x);
  out += "\" y=\"";
  Put(out, y);
  out += "\" font-family=\"sans-serif\" font-size=\"";
  // Text that would shrink below one pixel is held at that size.
  Put(out, std::max(label.height * fit.scale(), 1.0));
  out += "\" fill=\"" + style.colour + "\" transform=\"rotate(";
  // Positive angles turn clockwise in SVG, hence the minus: text at 90 degrees gets rotate(-90),
  // about its own insertion point.
  Put(out, -label.angle * 180.0 / std::numbers::pi);
  out += ' ';
  Put(out, x);
  out += ' ';
  Put(out, y);
  // The text was escaped when the label was made; escaping it again here would show the entities
  // as text.
  out += ")\">" + label.text + "</text>\n";
}

// One group per layer, in the order the layers first appear; within a group the faces
// back to front, then the strokes and the labels as they were drawn.
std::string Picture(const Projection& projection, const std::vector<AcGiShadedFace>& faces,
                    const std::vector<Style>& styles, const Fit& fit) {
  // The map sorts by name, so this list is what keeps the order of first appearance.
  std::vector<std::string> layers;
  std::map<std::string, std::string> groups;
  auto group = [&](size_t style) -> std::string& {
    const std::string& layer = styles[style].layer;
    const auto [it, added] = groups.try_emplace(layer);
    if (added) layers.push_back(layer);
    return it->second;
  };
  for (const auto& face : faces) PutFace(group(face.style), fit, face, styles[face.style]);
  for (const auto& stroke : projection.strokes()) PutStroke(group(stroke.style), fit, stroke, styles[stroke.style]);
  for (const auto& label : projection.labels()) PutLabel(group(label.style), fit, label, styles[label.style]);

  std::string height;
  Put(height, fit.height());
  // The fit's height is a whole number, so only the zeros go: 707.00 becomes 707.
  height.erase(height.find('.'));
  // The literal 1000 must agree with kCanvas, over which Fit lays out the x coordinates.
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"" + height +
                    "\" viewBox=\"0 0 1000 " + height + "\">\n"
                    "<rect width=\"1000\" height=\"" + height + "\" fill=\"#ffffff\"/>\n";
  for (const std::string& layer : layers) {
    // Layer names are held as UTF-8, while Escaped takes wide text.
    out += "<g id=\"" + Escaped(acut_detail::Utf8ToWide(layer)) + "\">\n" + groups[layer] + "</g>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace

// Returns false when the file cannot be written, with the reason in error if one is passed; on
// success error is left untouched.
bool AcGiSvgPlot::Write(const std::string& path, const AcGiGeometryRecorder& recording,
                        const AcGiRecordingViewport& viewport, const AcGiPlotOptions& options, std::wstring* error) {
  StyleTable styles;
  Projection projection(viewport, options.quarterTurns, options.shaded);
  for (const auto& item : recording.items()) projection.Add(item, styles.Of(item.traits));
  // Moves the faces out of the projection, so it is called once, after the last item; the fit and
  // the picture then share this list.
  const std::vector<AcGiShadedFace> faces = projection.TakeFaces();
  const Fit fit = options.window ? Fit(*options.window, options.quarterTurns)
                                 : Fit(projection.strokes(), projection.labels(), faces);
  const std::string picture = Picture(projection, faces, styles.styles(), fit);

  std::wstring why;
  if (acdb_detail::WriteFileSafely(acut_detail::Utf8ToWide(path), picture, why) == Acad::eOk) return true;
  if (error != nullptr) *error = why;
  return false;
}
