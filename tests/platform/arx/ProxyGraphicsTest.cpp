// Proxy graphics: their bytes as written by hand, a round trip of every kind, damaged
// bytes refused, and a drawing saved with an application's entity and opened without
// the application, whose proxy then draws what the entity drew.
#include <gtest/gtest.h>

#include <cstring>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbProxy.h"
#include "arx/AcGiDxfProxyGraphics.h"
#include "arx/AcGiProxyGraphics.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"
#include "support/BlockRecords.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

// An application's entity that draws a red circle for saving and a line otherwise.
class SavedCircle : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(SavedCircle)
  static AcRxObject* make() { return new SavedCircle; }

 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override {
    if (mode->regenType() == kAcGiSaveWorldDrawForProxy) {
      mode->subEntityTraits().setColor(1);
      mode->geometry().circle(AcGePoint3d(1, 2, 3), 4, AcGeVector3d::kZAxis);
    } else {
      const AcGePoint3d line[] = {{0, 0, 0}, {1, 0, 0}};
      mode->geometry().polyline(2, line);
    }
    return true;
  }
};

AcRxClass* savedCircleClass = nullptr;
AcRxClass* SavedCircle::desc() { return savedCircleClass; }
AcRxClass* SavedCircle::isA() const { return savedCircleClass; }

// Items as the DWG byte filer writes them: a tag byte, then the value.
struct Items {
  std::string bytes;
  template <class T>
  void Put(char tag, T value) {
    bytes += tag;
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void U32(std::uint32_t v) { Put('\x07', v); }
  void I16(std::int16_t v) { Put('\x04', v); }
  void U16(std::uint16_t v) { Put('\x05', v); }
  void Real(double v) { Put('\x09', v); }
  void Triple(char tag, double x, double y, double z) {
    bytes += tag;
    for (double v : {x, y, z}) bytes.append(reinterpret_cast<const char*>(&v), 8);
  }
};

TEST(ProxyGraphics, APolylineIsWrittenAsTheFormatSays) {
  AcGiGeometryRecorder recording;
  AcGiRecordedItem line;
  line.points = {{1, 2, 3}, {4, 5, 6}};
  line.traits.color = 3;
  recording.append(line);
  Items expected;
  expected.U32(1);
  expected.I16(0);
  expected.U16(3);
  expected.U32(2);
  expected.Triple('\x0b', 1, 2, 3);
  expected.Triple('\x0b', 4, 5, 6);
  expected.U32(0);  // face list
  expected.U32(0);  // edge visibilities
  expected.U32(0);  // rows
  expected.U32(0);  // columns
  expected.Triple('\x0c', 0, 0, 1);
  expected.Triple('\x0c', 1, 0, 0);
  expected.Real(0);  // radius
  expected.Real(0);  // sweep
  expected.I16(0);   // arc type
  expected.Real(0);  // height
  expected.Real(1);  // width factor
  expected.Real(0);  // obliquing
  expected.Put('\x01', std::uint32_t{0});  // the text: a string of no UTF-16 units
  EXPECT_EQ(acgiEncodeProxyGraphics(recording), expected.bytes);
}

TEST(ProxyGraphics, EveryKindComesBackAndDamageIsRefused) {
  AcGiGeometryRecorder recording;
  AcGiRecordedItem shell;
  shell.kind = Kind::kShell;
  shell.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  shell.faceList = {3, 0, 1, 2};
  shell.edgeVisibility = {1, 0, 1};
  recording.append(shell);
  AcGiRecordedItem mesh;
  mesh.kind = Kind::kMesh;
  mesh.rows = 2;
  mesh.columns = 2;
  mesh.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  recording.append(mesh);
  AcGiRecordedItem text;
  text.kind = Kind::kText;
  text.points = {{5, 5, 0}};
  text.text = L"17";
  text.height = 100;
  text.widthFactor = 0.7;
  text.traits.color = 254;
  recording.append(text);
  AcGiRecordedItem arc;
  arc.kind = Kind::kArc;
  arc.points = {{0, 0, 0}};
  arc.radius = 2;
  arc.sweep = 1;
  arc.arcType = kAcGiArcChord;
  recording.append(arc);
  const std::string bytes = acgiEncodeProxyGraphics(recording);
  AcGiGeometryRecorder back;
  ASSERT_TRUE(acgiDecodeProxyGraphics(bytes, back));
  EXPECT_EQ(acgiEncodeProxyGraphics(back), bytes);
  ASSERT_EQ(back.size(), 4u);
  EXPECT_EQ(back.items()[2].text, L"17");
  EXPECT_EQ(back.items()[0].edgeVisibility, shell.edgeVisibility);

  EXPECT_FALSE(acgiDecodeProxyGraphics(bytes.substr(0, bytes.size() - 1), back));
  EXPECT_EQ(back.size(), 0u);
  EXPECT_FALSE(acgiDecodeProxyGraphics(bytes + "\x07", back));
  std::string huge = bytes;
  huge[1] = '\x7f';  // an item count far beyond the bytes
  EXPECT_FALSE(acgiDecodeProxyGraphics(huge, back));
  AcGiGeometryRecorder badMesh;
  mesh.rows = 3;
  badMesh.append(mesh);
  EXPECT_FALSE(acgiDecodeProxyGraphics(acgiEncodeProxyGraphics(badMesh), back));
}

// Bytes of the DXF proxy-graphics commands: little-endian, four bytes per count.
struct Commands {
  std::string bytes;
  template <class T>
  void Put(T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void U32(std::uint32_t v) { Put(v); }
  void Triple(double x, double y, double z) {
    for (double v : {x, y, z}) Put(v);
  }
};

TEST(DxfProxyGraphics, ItemsAreWrittenAsOtherProgramsReadThem) {
  AcGiGeometryRecorder recording;
  AcGiRecordedItem line;
  line.points = {{1, 2, 3}, {4, 5, 6}};
  line.traits.color = 3;
  recording.append(line);
  AcGiRecordedItem text;
  text.kind = Kind::kText;
  text.points = {{5, 5, 0}};
  text.text = L"\u00d81";
  text.height = 100;
  text.widthFactor = 0.5;
  text.traits.color = 3;  // the colour is written once while it holds
  recording.append(text);
  AcGiRecordedItem shell;
  shell.kind = Kind::kShell;
  shell.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  shell.faceList = {3, 0, 1, 2};
  shell.edgeVisibility = {1, 0, 1};
  shell.traits.color = 1;
  recording.append(shell);

  Commands expected;
  expected.U32(0);  // total size, filled in below
  expected.U32(5);  // commands
  expected.U32(12);
  expected.U32(14);  // colour
  expected.U32(3);
  expected.U32(60);
  expected.U32(6);  // polyline
  expected.U32(2);
  expected.Triple(1, 2, 3);
  expected.Triple(4, 5, 6);
  expected.U32(112);
  expected.U32(36);  // text
  expected.Triple(5, 5, 0);
  expected.Triple(0, 0, 1);
  expected.Triple(1, 0, 0);
  expected.Put(100.0);
  expected.Put(0.5);
  expected.Put(0.0);
  expected.bytes += std::string("\xd8\x00\x31\x00\x00\x00\x00\x00", 8);  // "\u00d81", its end and padding
  expected.U32(12);
  expected.U32(14);
  expected.U32(1);
  expected.U32(128);
  expected.U32(9);  // shell
  expected.U32(3);
  expected.Triple(0, 0, 0);
  expected.Triple(1, 0, 0);
  expected.Triple(0, 1, 0);
  expected.U32(4);
  for (std::uint32_t entry : {3, 0, 1, 2}) expected.U32(entry);
  expected.U32(0x40);  // edge visibilities follow
  for (std::uint32_t visible : {1, 0, 1}) expected.U32(visible);
  expected.U32(0);  // no face traits
  expected.U32(0);  // no vertex traits
  const auto size = static_cast<std::uint32_t>(expected.bytes.size());
  std::memcpy(expected.bytes.data(), &size, 4);
  EXPECT_EQ(acgiEncodeDxfProxyGraphics(recording), expected.bytes);
  EXPECT_EQ(acgiEncodeDxfProxyGraphics(AcGiGeometryRecorder()), "");
}

// The DXF commands read back give the same commands; a command of a type not drawn here
// is passed over by its size, and sizes that do not add up are refused.
TEST(DxfProxyGraphics, CommandsAreReadBackAndOthersPassedOver) {
  AcGiGeometryRecorder recording;
  AcGiRecordedItem line;
  line.points = {{1, 2, 3}, {4, 5, 6}};
  line.traits.color = 3;
  recording.append(line);
  AcGiRecordedItem circle;
  circle.kind = Kind::kCircle;
  circle.points = {{1, 1, 0}};
  circle.radius = 2;
  circle.traits.color = 3;
  recording.append(circle);
  AcGiRecordedItem arc;
  arc.kind = Kind::kArc;
  arc.points = {{0, 0, 0}};
  arc.radius = 2;
  arc.direction = {0, 2, 0};
  arc.sweep = 1;
  arc.arcType = kAcGiArcChord;
  arc.traits.color = 1;
  recording.append(arc);
  AcGiRecordedItem mesh;
  mesh.kind = Kind::kMesh;
  mesh.rows = 2;
  mesh.columns = 2;
  mesh.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  mesh.edgeVisibility = {1, 1, 0, 1};
  recording.append(mesh);
  AcGiRecordedItem shell;
  shell.kind = Kind::kShell;
  shell.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  shell.faceList = {3, 0, 1, 2};
  recording.append(shell);
  AcGiRecordedItem text;
  text.kind = Kind::kText;
  text.points = {{5, 5, 0}};
  text.text = L"\u00d8 \U0001F600";
  text.height = 100;
  text.widthFactor = 0.5;
  recording.append(text);
  const std::string bytes = acgiEncodeDxfProxyGraphics(recording);
  AcGiGeometryRecorder back;
  ASSERT_TRUE(acgiDecodeDxfProxyGraphics(bytes, back));
  EXPECT_EQ(acgiEncodeDxfProxyGraphics(back), bytes);
  ASSERT_EQ(back.size(), 6u);
  EXPECT_EQ(back.items()[1].traits.color, 3);
  EXPECT_EQ(back.items()[2].traits.color, 1);
  EXPECT_EQ(back.items()[3].edgeVisibility, mesh.edgeVisibility);
  EXPECT_EQ(back.items()[5].text, text.text);

  // A lineweight command (type 23) of another writer before the items.
  Commands foreign;
  foreign.U32(0);
  foreign.U32(0);
  foreign.U32(12);
  foreign.U32(23);
  foreign.U32(50);
  std::string withForeign = foreign.bytes + bytes.substr(8);
  const auto size = static_cast<std::uint32_t>(withForeign.size()), count = static_cast<std::uint32_t>(back.size() + 4);
  std::memcpy(withForeign.data(), &size, 4);
  std::memcpy(withForeign.data() + 4, &count, 4);
  AcGiGeometryRecorder passed;
  ASSERT_TRUE(acgiDecodeDxfProxyGraphics(withForeign, passed));
  EXPECT_EQ(acgiEncodeDxfProxyGraphics(passed), bytes);

  EXPECT_FALSE(acgiDecodeDxfProxyGraphics(bytes.substr(0, bytes.size() - 4), back));
  std::string bigCommand = bytes;
  bigCommand[8] = '\x7f';  // the first command's size beyond the bytes
  EXPECT_FALSE(acgiDecodeDxfProxyGraphics(bigCommand, back));
  std::string bigCount = bytes;
  bigCount[4 + 3] = '\x01';  // more commands than the bytes hold
  EXPECT_FALSE(acgiDecodeDxfProxyGraphics(bigCount, back));
  EXPECT_FALSE(acgiDecodeDxfProxyGraphics("", back));
}

TEST(ProxyGraphics, ADrawingOpenedWithoutTheApplicationShowsWhatItsEntitySavedForProxies) {
  savedCircleClass = newAcRxClass(L"SavedCircle", L"AcDbEntity", 0, 0, 0, &SavedCircle::make);
  std::string file;
  {
    AcDbDatabase db;
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, aerodux::test::BlockRecordId(db, ACDB_MODEL_SPACE), AcDb::kForWrite),
              Acad::eOk);
    auto* entity = new SavedCircle;
    entity->setColorIndex(3);
    model->appendAcDbEntity(entity);
    entity->close();
    model->close();
    file = acdb_detail::DrawingFileBytes(db);
  }
  deleteAcRxClass(savedCircleClass);
  savedCircleClass = nullptr;

  AcDbDatabase back(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(file, back, error), Acad::eOk);
  AcGiGeometryRecorder recorder;
  AcGiRegeneration::regenerate(&back, AcGiRecordingViewport(), recorder);
  ASSERT_EQ(recorder.size(), 1u);
  const AcGiRecordedItem& circle = recorder.items()[0];
  EXPECT_EQ(circle.kind, Kind::kCircle);
  EXPECT_TRUE(circle.points[0].isEqualTo(AcGePoint3d(1, 2, 3)));
  EXPECT_DOUBLE_EQ(circle.radius, 4);
  EXPECT_EQ(circle.traits.color, 1);
  // The proxy writes its graphics back as it read them.
  EXPECT_EQ(acdb_detail::DrawingFileBytes(back), file);
}

}  // namespace
