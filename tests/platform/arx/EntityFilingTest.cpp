// Polylines, texts and block references: their DWG and DXF filing, the block transform,
// and block table records holding entities through a save and a DXF round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbLayout.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcDbText.h"
#include "arx/AcDbTextStyleTable.h"
#include "support/TestSupport.h"

namespace {

// The table is needed only to find the record, so it is closed before the append. The database
// takes the new entity over but leaves it open, so it is closed here before a later open asks for
// it.
AcDbObjectId Append(AcDbDatabase& db, const ACHAR* blockName, AcDbEntity* entity) {
  AcDbBlockTable* blocks = nullptr;
  EXPECT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecord* record = nullptr;
  EXPECT_EQ(blocks->getAt(blockName, record, AcDb::kForWrite), Acad::eOk);
  blocks->close();
  AcDbObjectId id;
  EXPECT_EQ(record->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  record->close();
  return id;
}

// The table is opened for write because it gains a record, and the name is set before add, since
// the table files its records by name. Callers may then pass the same name to Append.
AcDbObjectId AddBlock(AcDbDatabase& db, const ACHAR* name, const AcGePoint3d& origin) {
  AcDbBlockTable* blocks = nullptr;
  EXPECT_EQ(db.getSymbolTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbBlockTableRecord;
  record->setName(name);
  record->setOrigin(origin);
  AcDbObjectId id;
  EXPECT_EQ(blocks->add(id, record), Acad::eOk);
  record->close();
  blocks->close();
  return id;
}

// A drawing with one of each: a symbol block of two lines, a reference to it, a closed
// polyline with bulges and widths, and a justified text on its own style.
struct Sample {
  // The ids below point into this database, so they are good only as long as the sample lives; in
  // another database the objects are found by handle.
  AcDbDatabase db;
  AcDbObjectId block, reference, polyline, text, style;

  Sample() {
    // The block comes first, since the reference made below takes its id.
    block = AddBlock(db, L"Symbol", {1, 1, 0});
    Append(db, L"Symbol", new AcDbLine({0, 0, 0}, {2, 0, 0}));
    Append(db, L"Symbol", new AcDbLine({0, 0, 0}, {0, 2, 0}));
    auto* ref = new AcDbBlockReference({10, 20, 0}, block);
    ref->setScaleFactors(AcGeScale3d(2, 3, 1));
    ref->setRotation(M_PI / 6);
    reference = Append(db, ACDB_MODEL_SPACE, ref);

    auto* pline = new AcDbPolyline;
    pline->addVertexAt(0, {0, 0});
    pline->addVertexAt(1, {4, 0}, 1.0, 0.5, 0.25);
    // Inserting at index 1 moves the vertex (4, 0) to index 2 together with its bulge of 1 and its
    // widths, so the order becomes (0, 0), (2, -1), (4, 0).
    pline->addVertexAt(1, {2, -1}, -0.5);
    pline->setClosed(true);
    pline->setElevation(3.5);
    polyline = Append(db, ACDB_MODEL_SPACE, pline);

    AcDbTextStyleTable* styles = nullptr;
    EXPECT_EQ(db.getSymbolTable(styles, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbTextStyleTableRecord;
    record->setName(L"Labels");
    // The add fills in the style id, which the text below takes in its constructor.
    EXPECT_EQ(styles->add(style, record), Acad::eOk);
    record->close();
    styles->close();
    auto* label = new AcDbText({5, 6, 0}, L"Zuluft \u00e4 DN 100", style, 2.5, M_PI / 2);
    label->setHorizontalMode(AcDb::kTextCenter);
    label->setVerticalMode(AcDb::kTextTop);
    // ExpectSample compares this point, not the position (5, 6, 0) given to the constructor.
    label->setAlignmentPoint({7, 6, 0});
    label->setWidthFactor(0.7);
    text = Append(db, ACDB_MODEL_SPACE, label);
  }
};

// Finds the counterpart of an object of another database. Ids belong to one database, while
// handles are kept in the files, so the handle is the link. The object is returned open for read
// and the caller closes it; the pointer starts as null, so callers check it before use.
template <class T>
T* Open(AcDbDatabase& db, AcDbObjectId original) {
  AcDbObjectId id;
  EXPECT_EQ(db.getAcDbObjectId(id, false, original.handle()), Acad::eOk);
  T* obj = nullptr;
  EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
  return obj;
}

// The fields of the sample, as read back into another database.
void ExpectSample(AcDbDatabase& db, const Sample& sample) {
  auto* ref = Open<AcDbBlockReference>(db, sample.reference);
  // A failed ASSERT leaves only this helper, and the calling test goes on with its next statement.
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(ref->blockTableRecord().handle(), sample.block.handle());
  EXPECT_EQ(ref->position(), AcGePoint3d(10, 20, 0));
  EXPECT_EQ(ref->scaleFactors(), AcGeScale3d(2, 3, 1));
  // The angles are allowed a difference of 1e-12; the other plain numbers must come back exactly.
  EXPECT_NEAR(ref->rotation(), M_PI / 6, 1e-12);
  ref->close();

  auto* pline = Open<AcDbPolyline>(db, sample.polyline);
  ASSERT_NE(pline, nullptr);
  ASSERT_EQ(pline->numVerts(), 3u);
  EXPECT_TRUE(pline->isClosed());
  EXPECT_EQ(pline->elevation(), 3.5);
  AcGePoint2d p;
  double bulge = 0, sw = 0, ew = 0;
  // Index 1 holds the vertex that was inserted last, and index 2 the one it pushed back, so bulges
  // and widths are seen to stay with their own points.
  EXPECT_EQ(pline->getPointAt(1, p), Acad::eOk);
  EXPECT_EQ(p, AcGePoint2d(2, -1));
  pline->getBulgeAt(1, bulge);
  EXPECT_EQ(bulge, -0.5);
  pline->getWidthsAt(2, sw, ew);
  EXPECT_EQ(sw, 0.5);
  EXPECT_EQ(ew, 0.25);
  pline->getBulgeAt(2, bulge);
  EXPECT_EQ(bulge, 1.0);
  pline->close();

  auto* text = Open<AcDbText>(db, sample.text);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->textString(), L"Zuluft \u00e4 DN 100");
  EXPECT_EQ(text->textStyle().handle(), sample.style.handle());
  EXPECT_EQ(text->height(), 2.5);
  EXPECT_NEAR(text->rotation(), M_PI / 2, 1e-12);
  // 0.7 has no exact binary form, so this equality holds through DXF only if the number is written
  // with enough digits to give the same double again.
  EXPECT_EQ(text->widthFactor(), 0.7);
  EXPECT_EQ(text->horizontalMode(), AcDb::kTextCenter);
  EXPECT_EQ(text->verticalMode(), AcDb::kTextTop);
  EXPECT_EQ(text->alignmentPoint(), AcGePoint3d(7, 6, 0));
  text->close();

  // The block keeps its two lines, in order.
  AcDbObjectId blockId;
  ASSERT_EQ(db.getAcDbObjectId(blockId, false, sample.block.handle()), Acad::eOk);
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, blockId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(block->origin(), AcGePoint3d(1, 1, 0));
  AcDbBlockTableRecordIterator* it = nullptr;
  ASSERT_EQ(block->newIterator(it), Acad::eOk);
  // The count also picks the expected end point: (2, 0, 0) for the first line, (0, 2, 0) for the
  // second.
  int lines = 0;
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(it->getEntity(entity, AcDb::kForRead), Acad::eOk);
    auto* line = AcDbLine::cast(entity);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->endPoint(), lines == 0 ? AcGePoint3d(2, 0, 0) : AcGePoint3d(0, 2, 0));
    EXPECT_EQ(line->blockId(), blockId);
    entity->close();
    ++lines;
  }
  // The iterator from newIterator belongs to the caller.
  delete it;
  block->close();
  EXPECT_EQ(lines, 2);
}

// Cuts each wide character down to one char, so ASCII text comes through unchanged; the result
// goes only into failure messages.
std::string Utf8(const std::wstring& s) { return std::string(s.begin(), s.end()); }

}  // namespace

TEST(EntityFiling, DrawingFileRoundTripKeepsEveryField) {
  Sample sample;
  const std::string bytes = acdb_detail::DrawingFileBytes(sample.db);
  // With false the database starts without the default drawing, so what is found in it later comes
  // from the file.
  AcDbDatabase loaded(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(bytes, loaded, error), Acad::eOk) << Utf8(error);
  ExpectSample(loaded, sample);
  // Saving the loaded drawing must give the same bytes again, which also covers what ExpectSample
  // does not compare, and requires the writer to put out equal contents in the same order.
  EXPECT_EQ(acdb_detail::DrawingFileBytes(loaded), bytes);
}

TEST(EntityFiling, DxfRoundTripKeepsEveryField) {
  aerodux::test::TempDir dir;
  Sample sample;
  const auto file = (dir / "sample.dxf").wstring();
  ASSERT_EQ(sample.db.dxfOut(file.c_str()), Acad::eOk);
  const std::string text = aerodux::test::ReadFileBytes(dir / "sample.dxf");
  // Group codes are written right-aligned in three columns. Code 0 opens an entity and code 7
  // names the text style, so the style goes out by name, yet ExpectSample wants its handle back as
  // well.
  EXPECT_NE(text.find("\n  0\nLWPOLYLINE\n"), std::string::npos);
  EXPECT_NE(text.find("\n  0\nINSERT\n"), std::string::npos);
  EXPECT_NE(text.find("\n  7\nLabels\n"), std::string::npos);
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.dxfIn(file.c_str()), Acad::eOk) << Utf8(loaded.fileErrorText());
  ExpectSample(loaded, sample);
}

TEST(EntityFiling, PolylineItemsAreFiledInTheirOrder) {
  AcDbPolyline pline;
  pline.addVertexAt(0, {1, 2}, 0.5, 0.25, 0.125);
  pline.setClosed(true);
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  ASSERT_EQ(pline.dwgOutFields(&out), Acad::eOk);
  // The polyline's own items after the entity's: count, then per vertex point, bulge,
  // start and end width, then closed, elevation, thickness and normal.
  std::string own;
  // Each item is a tag byte followed by its value: 7 for the count, 10 for a 2D point, 9 for a
  // real, 2 for a boolean, 12 for the normal. The values are copied from memory, so the comparison
  // expects a little-endian host.
  auto tag = [&](char t) { own += t; };
  auto raw = [&](const void* p, size_t n) { own.append(static_cast<const char*>(p), n); };
  auto real = [&](double d) { tag(9); raw(&d, 8); };
  const std::uint32_t count = 1;
  tag(7);
  raw(&count, 4);
  tag(10);
  for (double d : {1.0, 2.0}) raw(&d, 8);
  real(0.5);
  real(0.25);
  real(0.125);
  tag(2);
  own += '\x01';
  real(0.0);
  real(0.0);
  tag(12);
  for (double d : {0.0, 0.0, 1.0}) raw(&d, 8);
  const std::string& bytes = out.bytes();
  ASSERT_GE(bytes.size(), own.size());
  // Only the tail is compared, as the entity's items come first. One vertex makes 94 bytes: 5 for
  // the count, 17 for the point, 27 for bulge and widths, 2 for closed, 18 for elevation and
  // thickness, 25 for the normal.
  EXPECT_EQ(bytes.substr(bytes.size() - own.size()), own);

  // A count larger than the record is refused, and the polyline keeps its vertices.
  std::string damaged = bytes;
  const std::uint32_t huge = 0x7FFFFFFF;
  // The extra 1 steps over the count's tag, so the item still reads as a count and only its value
  // is wrong.
  std::memcpy(&damaged[bytes.size() - own.size() + 1], &huge, 4);
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, damaged);
  AcDbPolyline other;
  // With one vertex already present, a count of 1 after the failed read shows that it neither
  // cleared the list nor added to it.
  other.addVertexAt(0, {9, 9});
  EXPECT_NE(other.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(other.numVerts(), 1u);
}

TEST(EntityFiling, PolylineVertexRules) {
  AcDbPolyline pline;
  // An insertion index may be at most the number of vertices, where it appends; in an empty
  // polyline only 0 is accepted.
  EXPECT_EQ(pline.addVertexAt(1, {0, 0}), Acad::eInvalidIndex);
  EXPECT_EQ(pline.addVertexAt(0, {0, 0}), Acad::eOk);
  // The variables start at -7 so that the zeros checked below must have been written by the call.
  double sw = -7, ew = -7;
  EXPECT_EQ(pline.getWidthsAt(0, sw, ew), Acad::eOk);
  EXPECT_EQ(sw, 0.0) << "a negative width is the default width";
  EXPECT_EQ(ew, 0.0);
  AcGePoint2d p;
  EXPECT_EQ(pline.getPointAt(1, p), Acad::eInvalidIndex);
  EXPECT_EQ(pline.removeVertexAt(1), Acad::eInvalidIndex);
  pline.setElevation(2);
  AcGePoint3d w;
  pline.addVertexAt(1, {3, 4});
  EXPECT_EQ(pline.getPointAt(1, w), Acad::eOk);
  // The 3D form of getPointAt adds the elevation of 2 as z, here with the default normal.
  EXPECT_EQ(w, AcGePoint3d(3, 4, 2));
}

TEST(EntityFiling, BlockTransformRoundTrips) {
  Sample sample;
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, sample.reference, AcDb::kForWrite), Acad::eOk);
  // The block's origin (1,1,0) lands on the position.
  const AcGeMatrix3d m = ref->blockTransform();
  EXPECT_EQ(m * AcGePoint3d(1, 1, 0), AcGePoint3d(10, 20, 0));
  const AcGePoint3d tip = m * AcGePoint3d(2, 1, 0);  // one unit along the block's x
  // The block's x axis is scaled by 2 and turned by 30 degrees, so the tip lies at about (11.732,
  // 21, 0).
  EXPECT_EQ(tip, AcGePoint3d(10 + 2 * std::cos(M_PI / 6), 20 + 2 * std::sin(M_PI / 6), 0));

  AcGeMatrix3d placement;
  placement.setCoordSystem({4, 5, 6}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0});
  ASSERT_EQ(ref->setBlockTransform(placement), Acad::eOk);
  // For the matrix to come back equal, the block's origin has to be taken into account: placement
  // carries (1, 1, 0) to (4, 6, 7), and that is the position the reference must hold, not (4, 5,
  // 6).
  EXPECT_TRUE(ref->blockTransform().isEqualTo(placement));
  // The third axis of the placement becomes the normal, and its unit axes give scales of 1.
  EXPECT_EQ(ref->normal(), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(ref->scaleFactors(), AcGeScale3d(1, 1, 1));

  AcGeMatrix3d skewed;
  // The x and y axes stand at 45 degrees to each other, which no mix of position, rotation and
  // scales along the axes can express.
  skewed.setCoordSystem({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1});
  EXPECT_EQ(ref->setBlockTransform(skewed), Acad::eInvalidInput);
  EXPECT_EQ(ref->setScaleFactors(AcGeScale3d(1, 0, 1)), Acad::eInvalidInput);
  EXPECT_TRUE(ref->blockTransform().isEqualTo(placement)) << "refused changes leave the reference as it was";
  ref->close();
}

TEST(EntityFiling, DamagedRecordsWithAValidChecksumAreRefusedWithoutCrash) {
  // Every byte of the body changed in turn, with the checksum made right again, so that
  // the object readers themselves meet the damage; truncations cut every record.
  Sample sample;
  const std::string bytes = acdb_detail::DrawingFileBytes(sample.db);
  const size_t body = bytes.size() - 4;
  // Works on its own copy and overwrites the last four bytes with the CRC of everything before
  // them.
  auto withChecksum = [](std::string image) {
    const std::uint32_t crc = acdb_detail::Crc32(std::string_view(image).substr(0, image.size() - 4));
    std::memcpy(&image[image.size() - 4], &crc, 4);
    return image;
  };
  int refused = 0;
  for (size_t at = 20; at < body; ++at) {
    // An exclusive or with a nonzero mask always changes the byte: a 3 becomes 0x02, 0x83 and
    // 0xFC, a small step, a set top bit and all bits turned.
    for (unsigned char change : {0x01, 0x80, 0xFF}) {
      std::string damaged = bytes;
      damaged[at] = static_cast<char>(damaged[at] ^ change);
      AcDbDatabase db(false);
      std::wstring error;
      // A changed byte may still be a legal value, such as another letter in a text, so a
      // successful read is no failure here; a refused one must explain itself.
      if (acdb_detail::ReadDrawingBytes(withChecksum(damaged), db, error) != Acad::eOk) {
        EXPECT_FALSE(error.empty());
        ++refused;
      }
    }
  }
  EXPECT_GT(refused, 0);
  for (size_t length = 0; length < bytes.size(); length += 7) {
    AcDbDatabase db(false);
    std::wstring error;
    EXPECT_NE(acdb_detail::ReadDrawingBytes(withChecksum(bytes.substr(0, length) + "\0\0\0\0"), db, error),
              Acad::eOk)
        << length;
  }
}

// A layout names the block it shows in both files, and readers of DXF find the block
// through it; other writers' plot-settings groups before the layout's are read over.
TEST(EntityFiling, LayoutKeepsItsBlockRecordInBothFiles) {
  aerodux::test::TempDir dir;
  AcDbDatabase db;
  AcDbObjectId layoutId, modelId;
  ASSERT_EQ(AcDbLayoutManager().createLayout(L"Model", layoutId, modelId, &db), Acad::eOk);
  ASSERT_FALSE(modelId.isNull());
  const auto file = (dir / "layout.dxf").wstring();
  ASSERT_EQ(db.dxfOut(file.c_str()), Acad::eOk);
  std::string text = aerodux::test::ReadFileBytes(dir / "layout.dxf");
  const std::string marker = "100\nAcDbPlotSettings\n";
  ASSERT_NE(text.find(marker), std::string::npos);
  // The groups go in right after the plot-settings marker, ahead of the layout's own. Codes such
  // as 1 and 70 occur in both parts, so the reader has to tell them apart by the subclass marker.
  text.insert(text.find(marker) + marker.size(), "  1\n\n  2\nnone_device\n 40\n7.5\n 70\n688\n");
  aerodux::test::WriteFileBytes(dir / "other.dxf", text);
  for (const char* name : {"layout.dxf", "other.dxf"}) {
    AcDbDatabase loaded(false);
    ASSERT_EQ(loaded.dxfIn((dir / name).wstring().c_str()), Acad::eOk) << Utf8(loaded.fileErrorText());
    // The drawing read from DXF is passed on through the byte format, so the block link has to
    // survive both readers.
    const std::string bytes = acdb_detail::DrawingFileBytes(loaded);
    AcDbDatabase reopened(false);
    std::wstring error;
    ASSERT_EQ(acdb_detail::ReadDrawingBytes(bytes, reopened, error), Acad::eOk) << Utf8(error);
    AcDbLayout* layout = nullptr;
    const AcDbObjectId id = AcDbLayoutManager().findLayoutNamed(L"Model", &reopened);
    ASSERT_EQ(acdbOpenObject(layout, id, AcDb::kForRead), Acad::eOk) << name;
    AcDbObjectId model;
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(reopened.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    // The expected id is looked up in the reopened database, since modelId belongs to the first
    // one.
    blocks->getAt(ACDB_MODEL_SPACE, model);
    blocks->close();
    EXPECT_EQ(layout->getBlockTableRecordId(), model) << name;
    layout->close();
  }
}
