// Positions and stored items of the byte filer, through which an object keeps data it
// cannot interpret and writes it back unchanged; the value kinds of DXF group codes and
// the escapes of DXF text.
#include <gtest/gtest.h>

#include "acge/AcGePoint3d.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcDbDxfTextFiler.h"

namespace {

TEST(DwgFilerStoredItems, TheRestOfARecordIsTakenAndWrittenBackAsItWas) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  out.writeInt32(1);
  const Adesk::Int64 rest = out.tell();
  out.writeString(L"kept");
  out.writeDouble(2.5);
  out.writeInt32(9);  // past the read limit below

  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, out.bytes());
  in.setReadLimit(out.bytes().size() - 5);
  Adesk::Int32 first = 0;
  in.readInt32(&first);
  EXPECT_EQ(in.tell(), rest);
  double wrong = 0;
  EXPECT_NE(in.readDouble(&wrong), Acad::eOk);
  in.resetFilerStatus();
  ASSERT_EQ(in.seek(rest, AcDb::kSeekFromStart), Acad::eOk);
  std::string items;
  ASSERT_EQ(in.readRemainingItems(items), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(items, out.bytes().substr(static_cast<size_t>(rest), items.size()));
  EXPECT_EQ(items.size(), out.bytes().size() - 5 - static_cast<size_t>(rest));

  AcDbDwgByteFiler copy(AcDb::kFileFiler, nullptr);
  ASSERT_EQ(copy.writeStoredItems(items), Acad::eOk);
  AcDbDwgByteFiler back(AcDb::kFileFiler, nullptr, copy.bytes());
  std::wstring text;
  double real = 0;
  back.readString(text);
  back.readDouble(&real);
  EXPECT_EQ(text, L"kept");
  EXPECT_EQ(real, 2.5);
  EXPECT_TRUE(back.atEnd());
}

TEST(DwgFilerStoredItems, SeeksStayWithinTheReadLimit) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  out.writeInt32(1);
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, out.bytes());
  EXPECT_EQ(in.seek(5, AcDb::kSeekFromStart), Acad::eOk);
  EXPECT_EQ(in.seek(-5, AcDb::kSeekFromCurrent), Acad::eOk);
  EXPECT_EQ(in.tell(), 0);
  EXPECT_EQ(in.seek(6, AcDb::kSeekFromStart), Acad::eInvalidInput);
  EXPECT_EQ(in.seek(-1, AcDb::kSeekFromStart), Acad::eInvalidInput);
}

TEST(DxfGroupCodes, ValueKinds) {
  const struct {
    int code;
    AcDb::DwgDataType type;
  } cases[] = {{1, AcDb::kDwgText},    {100, AcDb::kDwgText},   {10, AcDb::kDwg3Real}, {1040, AcDb::kDwgReal},
               {70, AcDb::kDwgInt16},  {90, AcDb::kDwgInt32},   {290, AcDb::kDwgInt8}, {160, AcDb::kDwgInt64},
               {330, AcDb::kDwgHardPointerId}};
  for (const auto& c : cases) EXPECT_EQ(acdbGroupCodeToType(c.code), c.type) << c.code;
}

TEST(DxfText, EscapesKeepTheTextThatFollowsThem) {
  const std::wstring texts[] = {L"\u00DFe1", L"\u0178ABCD", L"caf\u00E9 9", std::wstring(1, wchar_t(0x1F600)) + L"F"};
  for (const std::wstring& text : texts) {
    const std::string encoded = AcDbDxfTextWriter::encodeText(text);
    EXPECT_EQ(AcDbDxfTextWriter::decodeText(encoded), text) << encoded;
  }
  EXPECT_EQ(AcDbDxfTextWriter::encodeText(L"\u00DFe"), "\\U+00DFe");
  EXPECT_EQ(AcDbDxfTextWriter::encodeText(std::wstring(1, wchar_t(0x1F600))), "\\U+D83D\\U+DE00");
}

}  // namespace
