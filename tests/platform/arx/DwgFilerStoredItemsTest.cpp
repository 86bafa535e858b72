// Positions and stored items of the byte filer, through which an object keeps data it
// cannot interpret and writes it back unchanged; the value kinds of DXF group codes and
// the escapes of DXF text.
#include <gtest/gtest.h>

#include "acge/AcGePoint3d.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcDbDxfTextFiler.h"
#include "win/WinCodePage.h"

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

// Items as stored: a tag, then the value's little-endian bytes; a text its UTF-16 unit
// count and units, characters beyond the basic plane as surrogate pairs, also in texts
// longer than the filer encodes in one run.
TEST(DwgFilerStoredItems, ItemsAreStoredAsTagAndLittleEndianBytes) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  out.writeInt16(0x0102);
  out.writePoint3d(AcGePoint3d(1, 0, 0));
  out.writeString(L"a\U0001F600\u00E9");
  const std::string expected = std::string("\x04\x02\x01", 3) + "\x0B" + std::string("\0\0\0\0\0\0\xF0\x3F", 8) +
                               std::string(16, '\0') + std::string("\x01\x04\0\0\0a\0\x3D\xD8\x00\xDE\xE9\0", 13);
  EXPECT_EQ(out.bytes(), expected);

  std::wstring longText;
  for (int i = 0; i < 300; ++i) longText += (i % 50 == 49) ? L'\U00010400' : static_cast<wchar_t>(L'A' + i % 26);
  AcDbDwgByteFiler text(AcDb::kFileFiler, nullptr);
  text.writeString(longText);
  const std::string& bytes = text.bytes();
  ASSERT_EQ(bytes.size(), 5u + 2 * (300 + 6));
  EXPECT_EQ(bytes.substr(0, 5), std::string("\x01\x32\x01\0\0", 5));  // 306 units
  EXPECT_EQ(bytes.substr(5 + 2 * 49, 6), std::string("\x01\xD8\x00\xDC" "Y\0", 6));
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  std::wstring back;
  ASSERT_EQ(in.readString(back), Acad::eOk);
  EXPECT_EQ(back, longText);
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
  const std::wstring texts[] = {L"\u00DFe1", L"\u0178ABCD", L"caf\u00E9 9", std::wstring(1, wchar_t(0x1F600)) + L"F",
                                L"\u03A91"};
  for (const auto encoding : {AcDbDxfEncoding::kAnsi1252, AcDbDxfEncoding::kUtf8}) {
    for (const std::wstring& text : texts) {
      const std::string encoded = AcDbDxfTextWriter::encodeText(text, encoding);
      EXPECT_EQ(AcDbDxfTextWriter::decodeText(encoded, encoding), text) << encoded;
    }
  }
}

// A NUL and a backslash that would begin an escape are written so that reading gives
// back the same text; a backslash that begins no escape stands as itself.
TEST(DxfText, ANulAndALiteralEscapeComeBackAsTheyWere) {
  const struct {
    std::wstring text;
    std::string written;
  } cases[] = {
      {std::wstring(L"a\0b", 3), "a\\U+0000b"},
      {L"\\U+0041", "\\U+005CU+0041"},
      {L"x\\U+00e9\\U+12", "x\\U+005CU+00e9\\U+12"},
      {L"\\P\\", "\\P\\"},
      {L"\\U+005C", "\\U+005CU+005C"},
  };
  for (const auto encoding : {AcDbDxfEncoding::kAnsi1252, AcDbDxfEncoding::kUtf8}) {
    for (const auto& c : cases) {
      const std::string encoded = AcDbDxfTextWriter::encodeText(c.text, encoding);
      EXPECT_EQ(encoded, c.written);
      EXPECT_EQ(AcDbDxfTextWriter::decodeText(encoded, encoding), c.text) << encoded;
    }
  }
  // The whole text goes through the filers, not the part before the NUL.
  std::string file;
  AcDbDxfTextWriter out(nullptr, file);
  out.writeString(1, std::wstring(L"a\0b", 3));
  EXPECT_EQ(file, "  1\na\\U+0000b\n");
}

// Characters the file's encoding holds stand as themselves; only the rest is escaped,
// and escapes are read in either encoding.
TEST(DxfText, EachEncodingWritesWhatItHoldsAndEscapesTheRest) {
  const std::wstring smiley(1, wchar_t(0x1F600));
  const struct {
    std::wstring text;
    std::string ansi;
    std::string utf8;
  } cases[] = {
      {L"L\u00FCftung_\u00D8200", "L\xFC" "ftung_\xD8" "200", "L\xC3\xBC" "ftung_\xC3\x98" "200"},
      {L"\u20AC", "\x80", "\xE2\x82\xAC"},
      {L"\u03A9", "\\U+03A9", "\xCE\xA9"},
      {smiley, "\\U+D83D\\U+DE00", "\xF0\x9F\x98\x80"},
      // A control character, and one of the bytes Windows-1252 leaves undefined.
      {L"\u0001\u0081", "\\U+0001\\U+0081", "\\U+0001\\U+0081"},
      {L"a\nb^", "a^Jb^", "a^Jb^"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AcDbDxfTextWriter::encodeText(c.text, AcDbDxfEncoding::kAnsi1252), c.ansi);
    EXPECT_EQ(AcDbDxfTextWriter::encodeText(c.text, AcDbDxfEncoding::kUtf8), c.utf8);
    EXPECT_EQ(AcDbDxfTextWriter::decodeText(c.ansi, AcDbDxfEncoding::kAnsi1252), c.text) << c.ansi;
    EXPECT_EQ(AcDbDxfTextWriter::decodeText(c.utf8, AcDbDxfEncoding::kUtf8), c.text) << c.utf8;
  }
  EXPECT_EQ(AcDbDxfTextWriter::decodeText("\\U+00FC", AcDbDxfEncoding::kUtf8), L"\u00FC");
  // Bytes that are no well-formed UTF-8 (overlong, a surrogate, beyond the range, cut
  // short) read as the code page's general decoder reads them.
  for (const std::string bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
    EXPECT_EQ(AcDbDxfTextWriter::decodeText(bad, AcDbDxfEncoding::kUtf8), win::Utf8ToWide(bad));
  }
}

// A caret before a character that makes no escape with it stands as itself, as other
// writers leave it (an exponent, a stacked fraction); before one that does, the caret is
// written as its own escape "^ ", and "^@" to "^_" are the control characters.
TEST(DxfText, ACaretIsAnEscapeOnlyBeforeTheCharactersThatMakeOne) {
  const struct {
    std::string written;
    std::wstring read;
  } cases[] = {
      {"E=mc^2", L"E=mc^2"},       {"\\S1^2;", L"\\S1^2;"},   {"x^-1 y^+z", L"x^-1 y^+z"},
      {"a^ b", L"a^b"},            {"a^Jb^Mc", L"a\nb\rc"},     {"^@", std::wstring(1, L'\0')},
      {"^_", L"\x1F"},             {"a^jb^`", L"a^jb^`"},       {"end^", L"end^"},
      {"^ ^ J", L"^^J"},           {"^ \\U+0001", L"^\x01"},   {"^ ^ ", L"^^"},
  };
  for (const auto encoding : {AcDbDxfEncoding::kAnsi1252, AcDbDxfEncoding::kUtf8}) {
    for (const auto& c : cases) {
      EXPECT_EQ(AcDbDxfTextWriter::decodeText(c.written, encoding), c.read) << c.written;
      const std::string encoded = AcDbDxfTextWriter::encodeText(c.read, encoding);
      EXPECT_EQ(AcDbDxfTextWriter::decodeText(encoded, encoding), c.read) << encoded;
    }
  }
  // What another writer leaves as a plain caret is written back byte for byte.
  for (const char* plain : {"E=mc^2", "\\S1^2;", "x^-1 y^+z", "a^jb^`", "end^"}) {
    EXPECT_EQ(AcDbDxfTextWriter::encodeText(AcDbDxfTextWriter::decodeText(plain)), plain);
  }
}

// A text whose writer escaped a caret that the plain form leaves bare ("m^ 2") is found,
// and written with every caret escaped reads back the same: so it stays as it was for
// the readers that take every caret as an escape.
TEST(DxfText, ACaretEscapedWhereThePlainFormLeavesItBareIsFoundAndWrittenBack) {
  const struct {
    const char* written;
    bool escapesPlain;
  } cases[] = {{"m^ 2", true},    {"a^ b", true},   {"end^ ", true},  {"^ ^ ", true},  {"x^ -1 y^+z", true},
               {"E=mc^2", false}, {"^ J", false},   {"^^ ", false},   {"a^Jb", false}, {"", false}};
  std::string unused;
  AcDbDxfTextWriter writer(nullptr, unused);
  for (const auto& c : cases) {
    EXPECT_EQ(AcDbDxfTextWriter::escapesPlainCarets(c.written), c.escapesPlain) << c.written;
    const std::wstring read = AcDbDxfTextWriter::decodeText(c.written);
    const std::string escaped = writer.encodeEscapingCarets(read);
    EXPECT_EQ(AcDbDxfTextWriter::decodeText(escaped), read) << escaped;
  }
  EXPECT_EQ(writer.encodeEscapingCarets(L"m^2 a^b"), "m^ 2 a^ b");
}

}  // namespace
