/*
 * Finds the object records in the bytes of a drawing file, damages their items and tells what
 * opening and saving makes of the result. ImageRecords notes where each record lies;
 * WithFlippedBits and WithItemsCut use those offsets on a copy and then renew the checksum to
 * match the damage. OpenAndSave sorts the outcome into refused, kept or rewritten, and
 * ExpectPlantedDamages and RewrittenDamages run it over chosen and seeded damages. An
 * ImageRecord's offsets hold only for the image it was read from.
 */
#include "support/DamagedRecords.h"

#include <cstring>
#include <memory>
#include <random>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDxfKeptGroups.h"

#include <gtest/gtest.h>

namespace aerodux::test {

namespace {

constexpr std::size_t kPreamble = 20;  // the signature and the version
constexpr std::size_t kTrailer = 4;    // the checksum

std::uint32_t LoadU32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The groups follow only when the flag before them is set; they are parsed just to move the filer
// past them.
bool SkipKeptGroups(AcDbDwgByteFiler& in) {
  bool any = false;
  if (in.readBool(&any) != Acad::eOk) return false;
  AcDbDxfKeptGroups groups;
  return !any || groups.dwgIn(&in) == Acad::eOk;
}

// Reads the header up to the record count, as the drawing file lays it out.
bool ReadHeader(AcDbDwgByteFiler& in, std::uint32_t& count) {
  AcDbHandle handle;
  // The values are dropped, but the order and types of these reads must match the header's layout,
  // or the count is taken from the wrong bytes.
  for (int i = 0; i < AcDbDatabase::kRootCount + 2; ++i) in.readAcDbHandle(&handle);
  double d = 0.0;
  bool b = false;
  Adesk::Int16 i16 = 0;
  AcGePoint3d point;
  AcGeVector3d vector;
  in.readDouble(&d);
  in.readDouble(&d);
  in.readBool(&b);
  in.readInt16(&i16);
  in.readBool(&b);
  in.readPoint3d(&point);
  in.readVector3d(&vector);
  in.readVector3d(&vector);
  in.readInt16(&i16);
  in.readDouble(&d);
  in.readDouble(&d);
  if (!SkipKeptGroups(in) || !SkipKeptGroups(in)) return false;
  return in.readUInt32(&count) == Acad::eOk;
}

}  // namespace

std::vector<ImageRecord> ImageRecords(const std::string& image) {
  std::vector<ImageRecord> records;
  if (image.size() < kPreamble + kTrailer) return records;
  // The checksum is left out, so no record can reach into it.
  const std::string_view body(image.data(), image.size() - kTrailer);
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, body);
  in.seek(kPreamble);
  std::uint32_t count = 0;
  if (!ReadHeader(in, count)) return records;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = in.position();
    if (body.size() - at < 4) return {};
    const std::uint32_t length = LoadU32(body.data() + at);
    // A length running past the body voids the whole list, not just this record: with 100 bytes
    // left at `at`, it may be at most 96.
    if (length > body.size() - at - 4) return {};
    in.seek(at + 4);
    // Keeps the reads below inside this record; the limit goes back to the body's end after it.
    in.setReadLimit(at + 4 + length);
    ImageRecord record;
    AcDbHandle handle;
    AcDbHandle owner;
    std::string graphics;
    in.readString(record.className);
    in.readAcDbHandle(&handle);
    in.readAcDbHandle(&owner);
    if (!acdb_detail::ReadProxyGraphics(in, graphics) || !SkipKeptGroups(in)) return {};
    record.handle = handle.value();
    record.lengthAt = at;
    record.itemsAt = in.position();
    // The items are whatever follows the common head: with `at` 100 and length 50 the record ends
    // at 154, so items starting at 130 are 24 bytes.
    record.items.assign(body.substr(record.itemsAt, at + 4 + length - record.itemsAt));
    records.push_back(std::move(record));
    in.seek(at + 4 + length);
    in.setReadLimit(body.size());
  }
  return records;
}

ImageRecord FirstRecordOf(const std::string& image, const std::wstring& className) {
  for (ImageRecord& record : ImageRecords(image)) {
    if (record.className == className) return record;
  }
  // No match gives a default record, not a failure.
  return ImageRecord();
}

namespace {

// The image with its checksum made right.
std::string WithChecksum(std::string image) {
  const std::size_t end = image.size() - kTrailer;
  const std::uint32_t crc = acdb_detail::Crc32(std::string_view(image.data(), end));
  std::memcpy(image.data() + end, &crc, sizeof crc);
  return image;
}

}  // namespace

std::string WithFlippedBits(const std::string& image, const ImageRecord& record, const std::vector<std::size_t>& bits) {
  std::string damaged = image;
  for (std::size_t bit : bits) {
    // Bits count from the lowest bit of the first item byte: bit 19 is byte 2, mask 8. A bit
    // listed twice is flipped back.
    damaged[record.itemsAt + bit / 8] = static_cast<char>(damaged[record.itemsAt + bit / 8] ^ (1 << (bit % 8)));
  }
  return WithChecksum(std::move(damaged));
}

std::string WithItemsCut(const std::string& image, const ImageRecord& record, std::size_t kept) {
  std::string damaged = image;
  // `kept` must not exceed the items' size, or the subtraction wraps around.
  const std::size_t cut = record.items.size() - kept;
  damaged.erase(record.itemsAt + kept, cut);
  // The length field stands before the items, so the erase has not moved it. Cutting 24 item bytes
  // to 10 turns a length of 50 into 36.
  const std::uint32_t length = LoadU32(damaged.data() + record.lengthAt) - static_cast<std::uint32_t>(cut);
  std::memcpy(damaged.data() + record.lengthAt, &length, sizeof length);
  return WithChecksum(std::move(damaged));
}

ReopenOutcome OpenAndSave(const std::string& image, std::string& message) {
  message.clear();
  std::wstring error;
  std::string saved;
  {
    AcDbDatabase opened(false);
    if (acdb_detail::ReadDrawingBytes(image, opened, error) != Acad::eOk) {
      message.assign(error.begin(), error.end());
      return ReopenOutcome::kRefused;
    }
    // A drawing that opens but cannot be saved counts as rewritten, not as refused.
    if (acdb_detail::DrawingFileBytes(opened, saved, error) != Acad::eOk) {
      message = "saving failed: " + std::string(error.begin(), error.end());
      return ReopenOutcome::kRewritten;
    }
  }
  const std::vector<ImageRecord> before = ImageRecords(image);
  const std::vector<ImageRecord> after = ImageRecords(saved);
  // Runs to the longer list, so that a lost or added record counts as a difference too. Records
  // are paired by position, and only class, handle and items are compared.
  for (std::size_t i = 0; i < before.size() || i < after.size(); ++i) {
    if (i < before.size() && i < after.size() && before[i].className == after[i].className &&
        before[i].handle == after[i].handle && before[i].items == after[i].items) {
      continue;
    }
    message = "record " + std::to_string(i) + " (handle " + std::to_string(i < before.size() ? before[i].handle : 0) +
              ") is written otherwise";
    return ReopenOutcome::kRewritten;
  }
  return ReopenOutcome::kKept;
}

// The first occurrence counts when the bytes repeat; npos when there is none.
std::size_t ItemOffset(const ImageRecord& record, const std::string& item) { return record.items.find(item); }

std::size_t ItemBit(const ImageRecord& record, const std::string& item, std::size_t byte, int bit) {
  const std::size_t at = ItemOffset(record, item);
  EXPECT_NE(at, std::string::npos) << "the item is not in the record";
  // An item at offset 12 with byte 1 and bit 3 gives 13 * 8 + 3 = 107, numbered as WithFlippedBits
  // expects.
  return (at + byte) * 8 + static_cast<std::size_t>(bit);
}

std::string Utf16(const std::string& ascii) {
  std::string units;
  for (const char c : ascii) {
    // Low byte first, then a zero high byte, which is right for ASCII only.
    units.push_back(c);
    units.push_back('\0');
  }
  return units;
}

std::string PlantedDamage::Describe(ReopenOutcome outcome, const std::string& message) const {
  // Indexed by the enum's value, so the names must keep the order of ReopenOutcome.
  static const char* const names[] = {"refused", "kept", "rewritten"};
  return std::string(what) + ": " + names[static_cast<int>(outcome)] + " (" + message + ")";
}

void ExpectPlantedDamages(const std::string& image, const ImageRecord& record,
                          const std::vector<PlantedDamage>& damages) {
  for (const PlantedDamage& damage : damages) {
    std::string message;
    // Each damage starts from the unchanged image, so they do not add up.
    const ReopenOutcome outcome = OpenAndSave(WithFlippedBits(image, record, damage.bits), message);
    EXPECT_EQ(outcome, damage.expected) << damage.Describe(outcome, message);
  }
}

std::vector<std::string> RewrittenDamages(const std::string& image, const ImageRecord& record, unsigned seeds,
                                          const std::vector<ByteRange>& spared) {
  std::vector<std::string> rewritten;
  const std::size_t bits = record.items.size() * 8;
  const auto isSpared = [&spared](std::size_t bit) {
    for (const auto& [first, second] : spared) {
      // Ranges are half-open and in bytes: {4, 8} spares bits 32 to 63.
      if (bit / 8 >= first && bit / 8 < second) return true;
    }
    return false;
  };
  for (unsigned seed = 0; seed < seeds; ++seed) {
    // One generator per seed makes a reported row repeatable alone; mt19937 with a plain remainder
    // gives the same bits with any standard library.
    std::mt19937 random(seed);
    std::vector<std::size_t> flipped(1 + random() % 4);
    for (std::size_t& bit : flipped) {
      // Draws until a bit falls outside the spared ranges, so the items must not be empty and must
      // have at least one byte not spared.
      do {
        bit = random() % bits;
      } while (isSpared(bit));
    }
    std::string message;
    // Refusing the damage or keeping it unchanged both pass; only rewritten ones are listed.
    if (OpenAndSave(WithFlippedBits(image, record, flipped), message) != ReopenOutcome::kRewritten) continue;
    std::string row = "seed " + std::to_string(seed) + " bits";
    for (std::size_t bit : flipped) row += " " + std::to_string(bit);
    rewritten.push_back(row + ": " + message);
  }
  return rewritten;
}

}  // namespace aerodux::test
