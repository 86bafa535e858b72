#include "arx/AcGiSvgPlot.h"

#include <algorithm>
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
#include "arx/AcUtText.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

struct Style {
  std::string colour;
  std::vector<double> dashes;  // in drawing units, already scaled by the linetype scale
  double width = 1.5;          // pixels
  bool fill = false;
};

// One stroke of the picture in eye coordinates: an open or closed run of points.
struct Stroke {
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
};

std::string HexColour(int red, int green, int blue) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", red, green, blue);
  return text;
}

// The colours of the host's colour indices: the seven named ones, the hue wheel of 10 to
// 249 (24 hues, five shades each, full and half saturation) and the greys.
std::string AciColour(int index) {
  static const char* const kNamed[] = {"#000000", "#ff0000", "#ffff00", "#00ff00", "#00ffff",
                                       "#0000ff", "#ff00ff", "#000000", "#808080", "#c0c0c0"};
  double r = 0, g = 0, b = 0;
  if (index >= 0 && index <= 9) return kNamed[index];
  if (index >= 250 && index <= 255) {
    r = g = b = 0.2 + 0.16 * (index - 250);
  } else if (index > 9 && index < 250) {
    const double hue = ((index / 10) - 1) * 15.0;
    const int shade = (index % 10) / 2;
    const double value = 1.0 - 0.175 * shade;
    const double saturation = (index % 2) == 0 ? 1.0 : 0.5;
    const double h = hue / 60.0;
    const double c = value * saturation;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    const int sector = static_cast<int>(h) % 6;
    const double table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const double m = value - c;
    r = table[sector][0] + m;
    g = table[sector][1] + m;
    b = table[sector][2] + m;
  }
  return HexColour(static_cast<int>(r * 255 + 0.5), static_cast<int>(g * 255 + 0.5), static_cast<int>(b * 255 + 0.5));
}

// Locale-free decimals for the picture's coordinates.
void Put(std::string& out, double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  out.append(text, result.ptr);
}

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
  size_t Of(const AcGiRecordedTraits& traits) {
    AcDbObjectId linetypeId = traits.linetypeId;
    int colour = traits.color;
    const Layer& layer = LayerOf(traits.layerId);
    if (colour == 256) colour = layer.colour;
    if (colour == 0) colour = 7;
    const Linetype* linetype = LinetypeOf(linetypeId);
    if (linetype == nullptr || linetype->byLayer) linetype = LinetypeOf(layer.linetypeId);
    Style style;
    style.colour = AciColour(colour);
    if (traits.trueColor && traits.trueColor->colorMethod() == AcCmEntityColor::kByColor) {
      style.colour = HexColour(traits.trueColor->red(), traits.trueColor->green(), traits.trueColor->blue());
    }
    if (linetype != nullptr && !linetype->byLayer) {
      for (const double d : linetype->dashes) style.dashes.push_back(std::fabs(d) * traits.linetypeScale);
    }
    if (traits.lineWeight > 0) style.width = std::max(style.width, static_cast<double>(traits.lineWeight) * 96.0 / 2540.0);
    style.fill = traits.fillType == kAcGiFillAlways;
    styles_.push_back(std::move(style));
    return styles_.size() - 1;
  }
  const std::vector<Style>& styles() const { return styles_; }

 private:
  struct Layer {
    int colour = 7;
    AcDbObjectId linetypeId;
  };
  struct Linetype {
    bool byLayer = false;  // ByLayer and ByBlock: the layer's linetype decides
    std::vector<double> dashes;
  };

  const Layer& LayerOf(AcDbObjectId id) {
    auto [it, added] = layers_.try_emplace(id);
    AcDbLayerTableRecord* record = nullptr;
    if (added && !id.isNull() && acdbOpenObject(record, id, AcDb::kForRead) == Acad::eOk) {
      it->second.colour = std::abs(static_cast<int>(record->colorIndex()));
      it->second.linetypeId = record->linetypeObjectId();
      record->close();
    }
    return it->second;
  }

  const Linetype* LinetypeOf(AcDbObjectId id) {
    if (id.isNull()) return nullptr;
    auto [it, added] = linetypes_.try_emplace(id);
    AcDbLinetypeTableRecord* record = nullptr;
    if (added && acdbOpenObject(record, id, AcDb::kForRead) == Acad::eOk) {
      std::wstring name = record->getName();
      std::transform(name.begin(), name.end(), name.begin(), ::towupper);
      it->second.byLayer = name == L"BYLAYER" || name == L"BYBLOCK";
      if (record->patternLength() > 0.0) {
        for (int i = 0; i < record->numDashes(); ++i) it->second.dashes.push_back(record->dashLengthAt(i));
      }
      record->close();
    }
    return &it->second;
  }

  std::map<AcDbObjectId, Layer> layers_;
  std::map<AcDbObjectId, Linetype> linetypes_;
  std::vector<Style> styles_;
};

// Projects the recording into strokes and labels in eye coordinates.
class Projection {
 public:
  // The picture turned counter-clockwise by the quarter turns.
  Projection(const AcGiRecordingViewport& viewport, int quarterTurns) {
    viewport.getWorldToEyeTransform(worldToEye_);
    worldToEye_.preMultBy(AcGeMatrix3d::rotation(quarterTurns * std::numbers::pi / 2.0, AcGeVector3d::kZAxis));
  }

  AcGePoint2d Eye(const AcGePoint3d& p) const {
    const AcGePoint3d e = worldToEye_ * p;
    return {e.x, e.y};
  }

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
        AddShell(item, style);
        break;
      case Kind::kMesh:
        AddMesh(item, style);
        break;
      case Kind::kText: {
        const AcGePoint2d at = Eye(item.points.front());
        const AcGePoint2d ahead = Eye(item.points.front() + item.direction);
        labels_.push_back({at, std::atan2(ahead.y - at.y, ahead.x - at.x), item.height,
                           Escaped(item.text), style});
        break;
      }
    }
  }

  const std::vector<Stroke>& strokes() const { return strokes_; }
  const std::vector<Label>& labels() const { return labels_; }

 private:
  void AddArc(const AcGiRecordedItem& item, size_t style) {
    const AcGePoint3d centre = item.points.front();
    const int segments = std::max(8, static_cast<int>(std::ceil(item.sweep / (2.0 * std::numbers::pi) * 144.0)));
    Stroke stroke{{}, item.kind == Kind::kCircle, style};
    for (int i = 0; i <= segments; ++i) {
      if (stroke.closed && i == segments) break;
      AcGeVector3d radius = item.direction;
      radius.rotateBy(item.sweep * i / segments, item.normal);
      stroke.points.push_back(Eye(centre + radius));
    }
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

  void AddShell(const AcGiRecordedItem& item, size_t style) {
    size_t edge = 0;
    for (size_t at = 0; at < item.faceList.size();) {
      const size_t n = static_cast<size_t>(std::abs(item.faceList[at]));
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
  std::vector<Stroke> strokes_;
  std::vector<Label> labels_;
};

// The uniform fit of the eye extents into the canvas.
class Fit {
 public:
  Fit(const std::vector<Stroke>& strokes, const std::vector<Label>& labels) {
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    auto grow = [&](const AcGePoint2d& p) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    };
    for (const auto& s : strokes) std::for_each(s.points.begin(), s.points.end(), grow);
    for (const auto& l : labels) grow(l.position);
    if (minX > maxX) minX = maxX = minY = maxY = 0.0;
    const double inner = AcGiSvgPlot::kCanvas - 2.0 * AcGiSvgPlot::kMargin;
    const double extent = std::max(maxX - minX, maxY - minY);
    scale_ = extent > 0.0 ? inner / extent : 1.0;
    centreX_ = (minX + maxX) / 2.0;
    centreY_ = (minY + maxY) / 2.0;
  }
  double X(double x) const { return AcGiSvgPlot::kCanvas / 2.0 + (x - centreX_) * scale_; }
  double Y(double y) const { return AcGiSvgPlot::kCanvas / 2.0 - (y - centreY_) * scale_; }
  double scale() const { return scale_; }

 private:
  double scale_ = 1.0, centreX_ = 0.0, centreY_ = 0.0;
};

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

std::string Picture(const Projection& projection, const std::vector<Style>& styles) {
  const Fit fit(projection.strokes(), projection.labels());
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\" viewBox=\"0 0 1000 1000\">\n"
      "<rect width=\"1000\" height=\"1000\" fill=\"#ffffff\"/>\n";
  for (const auto& stroke : projection.strokes()) {
    out += stroke.closed ? "<polygon points=\"" : "<polyline points=\"";
    for (size_t i = 0; i < stroke.points.size(); ++i) {
      if (i > 0) out += ' ';
      Put(out, fit.X(stroke.points[i].x));
      out += ',';
      Put(out, fit.Y(stroke.points[i].y));
    }
    out += "\"";
    PutStyle(out, styles[stroke.style], fit.scale(), stroke.closed);
    out += " stroke-linecap=\"round\"/>\n";
  }
  for (const auto& label : projection.labels()) {
    const double x = fit.X(label.position.x), y = fit.Y(label.position.y);
    out += "<text x=\"";
    Put(out, x);
    out += "\" y=\"";
    Put(out, y);
    out += "\" font-family=\"sans-serif\" font-size=\"";
    Put(out, std::max(label.height * fit.scale(), 1.0));
    out += "\" fill=\"" + styles[label.style].colour + "\" transform=\"rotate(";
    Put(out, -label.angle * 180.0 / std::numbers::pi);
    out += ' ';
    Put(out, x);
    out += ' ';
    Put(out, y);
    out += ")\">" + label.text + "</text>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace

bool AcGiSvgPlot::Write(const std::string& path, const AcGiGeometryRecorder& recording,
                    const AcGiRecordingViewport& viewport, int quarterTurns) {
  StyleTable styles;
  Projection projection(viewport, quarterTurns);
  for (const auto& item : recording.items()) projection.Add(item, styles.Of(item.traits));
  const std::string picture = Picture(projection, styles.styles());

  std::wstring error;
  return acdb_detail::WriteFileSafely(acut_detail::Utf8ToWide(path), picture, error) == Acad::eOk;
}
