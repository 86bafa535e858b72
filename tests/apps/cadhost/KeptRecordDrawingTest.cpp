// The kinds of another writer's file that DXFIN keeps whole are drawn from their groups:
// every entity of the sample file draws, each as its kind, and the entities of a block
// take the inserting entity's layer and colour where they ask for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDxfRecord.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbLayerTable.h"
#include "support/DrawnEntities.h"
#include "support/TestSupport.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

constexpr const char* kPython = "/usr/bin/python3";

std::string SampleScript() { return std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/SampleDxf.py"; }

struct Drawn {
  std::wstring type;
  std::vector<AcGiRecordedItem> items;
};

// Each model-space entity of the drawing, drawn alone, under its DXF type.
std::vector<Drawn> DrawEach(AcDbDatabase& db) {
  std::vector<Drawn> out;
  for (auto& entity : aerodux::test::DrawModelSpaceEntities(db)) {
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenObject(obj, entity.id, AcDb::kForRead), Acad::eOk);
    out.push_back({acdbDxfTypeOf(obj), std::move(entity.items)});
    obj->close();
  }
  return out;
}

AcDbObjectId LayerNamed(AcDbDatabase& db, const wchar_t* name) {
  AcDbLayerTable* layers = nullptr;
  AcDbObjectId id;
  EXPECT_EQ(db.getSymbolTable(layers, AcDb::kForRead), Acad::eOk);
  layers->getAt(name, id);
  layers->close();
  return id;
}

size_t CountKind(const Drawn& drawn, Kind kind) {
  return static_cast<size_t>(std::count_if(drawn.items.begin(), drawn.items.end(),
                                           [kind](const AcGiRecordedItem& item) { return item.kind == kind; }));
}

std::vector<std::wstring> Texts(const Drawn& drawn) {
  std::vector<std::wstring> texts;
  for (const auto& item : drawn.items) {
    if (item.kind == Kind::kText) texts.push_back(item.text);
  }
  return texts;
}

}  // namespace

TEST(KeptRecordDrawing, EveryEntityOfTheSampleDrawsAsItsKind) {
  aerodux::test::TempDir dir;
  const std::string in = (dir / "in.dxf").string();
  ASSERT_EQ(aerodux::test::RunProcess(kPython, {SampleScript(), "write", "R2018", in}).exitCode, 0);
  AcDbDatabase db(false);
  ASSERT_EQ(db.dxfIn((dir / "in.dxf").wstring().c_str()), Acad::eOk);
  const std::vector<Drawn> drawn = DrawEach(db);
  ASSERT_EQ(drawn.size(), 13u);
  std::map<std::wstring, std::vector<const Drawn*>> byType;
  for (const Drawn& d : drawn) {
    EXPECT_FALSE(d.items.empty()) << std::string(d.type.begin(), d.type.end()) << " draws nothing";
    byType[d.type].push_back(&d);
  }
  const AcDbObjectId pipes = LayerNamed(db, L"Pipes");

  // The 2D polyline in its plane, the 3D one through its points as given.
  ASSERT_EQ(byType[L"POLYLINE"].size(), 2u);
  const auto& flat = byType[L"POLYLINE"][0]->items, &spatial = byType[L"POLYLINE"][1]->items;
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_EQ(flat[0].points, (std::vector<AcGePoint3d>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  ASSERT_EQ(spatial.size(), 1u);
  EXPECT_EQ(spatial[0].points, (std::vector<AcGePoint3d>{{0, 0, 0}, {1, 0, 1}, {1, 1, 2}}));

  // A point is a stroke of no length.
  const auto& point = byType[L"POINT"].at(0)->items;
  ASSERT_EQ(point.size(), 1u);
  EXPECT_EQ(point[0].points, (std::vector<AcGePoint3d>{{2, 2, 0}, {2, 2, 0}}));

  // The paragraphs of the MTEXT, one below the other, its first baseline a height below
  // its top-left insertion point.
  const Drawn& mtext = *byType[L"MTEXT"].at(0);
  EXPECT_EQ(Texts(mtext), (std::vector<std::wstring>{L"Zuluft", L"zweite Zeile"}));
  ASSERT_EQ(mtext.items.size(), 2u);
  EXPECT_LT(mtext.items[1].points[0].y, mtext.items[0].points[0].y);
  EXPECT_NEAR(mtext.items[0].points[0].y, -mtext.items[0].height, 1e-9);

  // The spline: a clamped cubic, from its first control point to its last, off the
  // control polygon in between.
  const auto& spline = byType[L"SPLINE"].at(0)->items;
  ASSERT_EQ(spline.size(), 1u);
  ASSERT_GT(spline[0].points.size(), 16u);
  EXPECT_TRUE(spline[0].points.front().isEqualTo({0, 0, 0}));
  EXPECT_TRUE(spline[0].points.back().isEqualTo({4, 4, 0}));

  // The ellipse: 2 along x, 1 along y.
  const auto& ellipse = byType[L"ELLIPSE"].at(0)->items;
  ASSERT_EQ(ellipse.size(), 1u);
  double maxX = 0, maxY = 0;
  for (const auto& p : ellipse[0].points) {
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  EXPECT_NEAR(maxX, 2.0, 1e-9);
  EXPECT_NEAR(maxY, 1.0, 1e-3);

  // The hatch: its boundary, and (it is solid) the area filled.
  const Drawn& hatch = *byType[L"HATCH"].at(0);
  ASSERT_FALSE(hatch.items.empty());
  EXPECT_EQ(hatch.items[0].kind, Kind::kPolyline);
  EXPECT_EQ(hatch.items[0].traits.fillType, kAcGiFillNever);
  EXPECT_TRUE(std::any_of(hatch.items.begin(), hatch.items.end(), [](const AcGiRecordedItem& item) {
    return item.kind == Kind::kPolygon && item.traits.fillType == kAcGiFillAlways;
  }));
  EXPECT_EQ(hatch.items[0].traits.color, 2);

  // The block reference: the block's line, on layer 0 in the block, drawn on the
  // reference's layer, and the attribute's value.
  const Drawn& insert = *byType[L"INSERT"].at(0);
  EXPECT_EQ(Texts(insert), std::vector<std::wstring>{L"V1"});
  ASSERT_EQ(CountKind(insert, Kind::kPolyline), 1u);
  for (const auto& item : insert.items) EXPECT_EQ(item.traits.layerId, pipes);
  EXPECT_TRUE(insert.items[0].points[0].isEqualTo({3, 3, 0}));
  EXPECT_TRUE(insert.items[0].points[1].isEqualTo({4, 4, 0}));
}

namespace {

// The elements of the SVG group of the layer, one a line.
std::vector<std::string> GroupElements(const std::string& svg, const std::string& layer) {
  std::vector<std::string> elements;
  const std::string open = "<g id=\"" + layer + "\">\n";
  const size_t begin = svg.find(open);
  if (begin == std::string::npos) return elements;
  const size_t end = svg.find("</g>", begin);
  for (size_t at = begin + open.size(); at < end;) {
    const size_t next = svg.find('\n', at);
    elements.push_back(svg.substr(at, next - at));
    at = next + 1;
  }
  return elements;
}

size_t CountWith(const std::vector<std::string>& elements, const std::string& part) {
  return static_cast<size_t>(std::count_if(elements.begin(), elements.end(),
                                           [&](const std::string& e) { return e.find(part) != std::string::npos; }));
}

}  // namespace

// Through cadhost: every entity of the sample is an element of its layer's group, the
// solid hatch a filled one, and the block's line on layer 0 is drawn in the colour of
// the reference's layer; rsvg-convert renders the picture.
TEST(KeptRecordDrawing, ThePlotOfTheSampleShowsEveryEntity) {
  aerodux::test::TempDir dir;
  const std::string in = (dir / "in.dxf").string(), svg = (dir / "in.svg").string();
  ASSERT_EQ(aerodux::test::RunProcess(kPython, {SampleScript(), "write", "R2018", in}).exitCode, 0);
  const auto run = aerodux::test::RunProcess(aerodux::test::BinPath("cadhost"),
                                             {"-c", "APPUNLOAD; DXFIN " + in + "; PLOT " + svg + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string picture = aerodux::test::ReadFileBytes(svg);
  // Line, circle, arc, both POLYLINEs, point, LWPOLYLINE, spline, ellipse, and the
  // hatch's boundary and its fill; the hatch in its own yellow, the rest in the layer's
  // green.
  const std::vector<std::string> ventilation = GroupElements(picture, "L\xC3\xBC" "ftung_\xC3\x98" "200");
  EXPECT_EQ(ventilation.size(), 11u) << picture;
  EXPECT_EQ(CountWith(ventilation, "stroke=\"#00ff00\""), 9u) << picture;
  EXPECT_EQ(CountWith(ventilation, "stroke=\"#ffff00\""), 2u) << picture;
  EXPECT_EQ(CountWith(ventilation, "fill=\"#ffff00\""), 1u) << picture;
  // The text, the attribute, the MTEXT's two paragraphs, and the block's line in blue.
  const std::vector<std::string> pipes = GroupElements(picture, "Pipes");
  EXPECT_EQ(pipes.size(), 5u) << picture;
  EXPECT_EQ(CountWith(pipes, "<polyline"), 1u) << picture;
  EXPECT_EQ(CountWith(pipes, "stroke=\"#0000ff\""), 1u) << picture;
  for (const std::string text : {">DN 100 \xC3\xBC<", ">V1<", ">Zuluft<", ">zweite Zeile<"}) {
    EXPECT_EQ(CountWith(pipes, text), 1u) << text;
  }
  if (std::filesystem::exists("/usr/bin/rsvg-convert")) {
    EXPECT_EQ(aerodux::test::RunProcess("/usr/bin/rsvg-convert", {svg, "-o", svg + ".png"}).exitCode, 0);
  }
}
