// The DXF filers of ASCII DXF files. The writer appends "code\nvalue\n" lines to a
// text; the reader hands out the groups of one object (everything after its "0" group
// up to the next "0"), converting each by its code's value type (points join their x,
// y and z groups; id groups resolve their hexadecimal handle in the database, creating
// ids for objects not read yet). Text is in the file's encoding, which its version
// gives: UTF-8 from AC1021 on, the drawing's code page (Windows-1252) before, where a
// character the code page cannot hold is written \U+XXXX. Both read \U+XXXX, and ^J, ^M
// and "^ " stand for line feed, carriage return and caret.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "arx/AcDbDxfFiler.h"

class AcDbDxfNamedRecords;

// How a DXF file holds text beyond ASCII.
enum class AcDbDxfEncoding { kAnsi1252, kUtf8 };

// One group of a DXF file: its code and the value text as it stands in the file. The
// value is a view into the file's text (or another text), which must outlive the group:
// a file of a million groups is read without a text made for each.
struct AcDbDxfGroup {
  int code = 0;
  std::string_view value;
  Adesk::UInt32 line = 0;  // of the code, from 1; 0 for a group made by the reader
};

class AcDbDxfTextWriter : public AcDbDxfFiler {
  ACRX_DECLARE_MEMBERS(AcDbDxfTextWriter)

  AcDbDxfTextWriter(AcDbDatabase* database, std::string& out, AcDbDxfEncoding encoding = AcDbDxfEncoding::kAnsi1252)
      : database_(database), out_(&out), encoding_(encoding) {}

  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  AcDbDatabase* database() const override { return database_; }

  Acad::ErrorStatus writeString(int code, const ACHAR* value) override;
  Acad::ErrorStatus writeText(int code, const std::wstring& value) override;
  using AcDbDxfFiler::writeString;
  Acad::ErrorStatus writeBool(int code, bool value) override;
  Acad::ErrorStatus writeInt8(int code, Adesk::Int8 value) override;
  Acad::ErrorStatus writeInt16(int code, Adesk::Int16 value) override;
  Acad::ErrorStatus writeUInt16(int code, Adesk::UInt16 value) override;
  Acad::ErrorStatus writeInt32(int code, Adesk::Int32 value) override;
  Acad::ErrorStatus writeUInt32(int code, Adesk::UInt32 value) override;
  Acad::ErrorStatus writeDouble(int code, double value, int precision = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value, int precision = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, int precision = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writeVector3d(int code, const AcGeVector3d& value, int precision = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) override;
  Acad::ErrorStatus writeAcDbHandle(int code, const AcDbHandle& handle) override;
  // Written as upper-case hexadecimal digits, two per byte.
  Acad::ErrorStatus writeBinaryChunk(int code, const ads_binary& chunk) override;

  // A group with its value text as it is.
  void writeRaw(int code, std::string_view value);

  // The value texts the writer and reader agree on. A text is written so that reading
  // gives back every character: line ends and control characters (NUL too) escaped, and
  // a backslash of the text that would begin an escape ("\U+" and four hexadecimal
  // digits) written as the escape of a backslash.
  static std::string formatDouble(double value, int precision);
  static std::string encodeText(const std::wstring& text, AcDbDxfEncoding encoding = AcDbDxfEncoding::kAnsi1252);
  static std::wstring decodeText(std::string_view text, AcDbDxfEncoding encoding = AcDbDxfEncoding::kAnsi1252);
  // The text in this writer's encoding.
  std::string encode(const std::wstring& text) const { return encodeText(text, encoding_); }
  // The same with every caret written as its escape "^ ", for a text whose file escaped
  // its carets where encodeText writes them plain: "m^ 2" stays so, as the writers that
  // read every caret as an escape need it (they draw "m^2" as "mp").
  std::string encodeEscapingCarets(const std::wstring& text) const;
  // Whether the file's text escapes a caret that encodeText writes plain: "^ " before a
  // character that makes no escape with a caret, or at the end.
  static bool escapesPlainCarets(std::string_view text);
  // The code of a kept group that stands for none of the file: it marks a text group of
  // the record as one that escapesPlainCarets, to be written with encodeEscapingCarets.
  static constexpr Adesk::Int16 kEscapedCaretsMark = -1;

  // The classes of the file's CLASSES section by name, each with its place from 0, for
  // the objects that name their class by its number (proxies); -1 for a class not there.
  void setClassNumbers(std::map<std::wstring, int> numbers) { classNumbers_ = std::move(numbers); }
  int classNumber(const std::wstring& className) const {
    const auto it = classNumbers_.find(className);
    return it != classNumbers_.end() ? it->second : -1;
  }

 private:
  AcDbDatabase* database_;  // not owned
  std::string* out_;        // not owned
  AcDbDxfEncoding encoding_;
  std::map<std::wstring, int> classNumbers_;
};

class AcDbDxfTextReader : public AcDbDxfFiler {
  ACRX_DECLARE_MEMBERS(AcDbDxfTextReader)

  // Reads groups[first, last); the groups stay owned by the caller.
  AcDbDxfTextReader(AcDbDatabase* database, const std::vector<AcDbDxfGroup>& groups, size_t first, size_t last,
                    AcDbDxfEncoding encoding = AcDbDxfEncoding::kAnsi1252)
      : database_(database), groups_(&groups), pos_(first), end_(last), encoding_(encoding) {}

  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  AcDbDatabase* database() const override { return database_; }
  // eEndOfObject after the object's last group (the status stays as it was).
  Acad::ErrorStatus readItem(resbuf* item) override;
  Acad::ErrorStatus pushBackItem() override;
  bool atEOF() override { return pos_ >= end_; }
  bool atSubclassData(const ACHAR* subClassName) override;
  const std::wstring* itemText() const override { return &text_; }
  // Keeps the last item read as a group the object does not model: it is not read again
  // and stays with the object (AcDbDxfKeptGroups.h). False when no item is to be kept.
  bool keepLastItem();

  // The records the file names but lacks are made through these (DXFIN), null for none:
  // they stay the caller's, and outlive the reader.
  void setNamedRecords(AcDbDxfNamedRecords* records) { namedRecords_ = records; }
  AcDbDxfNamedRecords* namedRecords() const { return namedRecords_; }

  // Whether the value text reads as the kind of value its code holds: a number for the
  // numeric codes, in the range of its kind; any text for the others.
  static bool readsAsItsKind(int code, std::string_view value);
  // The value text of a 16-bit integer group read as the reader reads one; false when it
  // is none.
  static bool readInt16(std::string_view value, short& number);

  // The indices of the groups kept, ascending; the index of the next group to read; the
  // group whose value could not be read (null when there is none).
  const std::vector<size_t>& keptGroups() const { return kept_; }
  size_t position() const { return pos_; }
  const AcDbDxfGroup* badGroup() const { return badGroup_; }

 private:
  AcDbDatabase* database_;                   // not owned
  const std::vector<AcDbDxfGroup>* groups_;  // not owned
  size_t pos_;
  size_t end_;
  AcDbDxfEncoding encoding_;
  size_t lastStart_ = static_cast<size_t>(-1);
  const AcDbDxfGroup* badGroup_ = nullptr;
  std::vector<size_t> kept_;
  std::wstring text_;  // the text of the last item read
  AcDbDxfNamedRecords* namedRecords_ = nullptr;  // not owned
};
