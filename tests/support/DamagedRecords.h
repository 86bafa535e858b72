// Records of a drawing file damaged on purpose: bits of one record's items flipped and the
// file's checksum made right again, as a disk or a copy may damage a file unnoticed. A
// reader must refuse such a record (the drawing does not open, with a reason) or keep it
// unread, so that saving writes it back as it was; it must never take it as something
// else, which saving would then write in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace aerodux::test {

// One record of a drawing file's image: where its object's items lie in the image, and
// what they are.
struct ImageRecord {
  std::wstring className;
  std::uint64_t handle = 0;
  std::size_t lengthAt = 0;  // in the image: the record's length, which its header and items follow
  std::size_t itemsAt = 0;   // in the image
  std::string items;        // the object's items, proxy graphics and kept groups left out
};

// The records of the image, in file order; empty when the image cannot be parsed.
std::vector<ImageRecord> ImageRecords(const std::string& image);
// The first record of the class in the image; a record with handle 0 when there is none.
ImageRecord FirstRecordOf(const std::string& image, const std::wstring& className);

// The image with the bits flipped (bit b is bit b % 8 of byte b / 8 of the items of the
// record) and its checksum made right.
std::string WithFlippedBits(const std::string& image, const ImageRecord& record, const std::vector<std::size_t>& bits);
// The image with the record's items cut to their first kept bytes, the record's length
// and the file's checksum made right, as a copy that stopped short and was mended
// unknowingly.
std::string WithItemsCut(const std::string& image, const ImageRecord& record, std::size_t kept);

enum class ReopenOutcome {
  kRefused,    // the drawing does not open; the reason is in the message
  kKept,       // it opens, and saving writes every record's items back as they were
  kRewritten,  // it opens, and saving writes some record otherwise: the fault
};
// Opens the image and saves the drawing again; the message holds the reason of a refusal
// or the handle of the first record written otherwise.
ReopenOutcome OpenAndSave(const std::string& image, std::string& message);

// Where the first item of these bytes (as a writer filer makes them) lies in the record's
// items; npos when nowhere.
std::size_t ItemOffset(const ImageRecord& record, const std::string& item);
// The bit offset (as WithFlippedBits counts) of the bit of that byte of the first such item.
std::size_t ItemBit(const ImageRecord& record, const std::string& item, std::size_t byte, int bit);
// The UTF-16LE units of an ASCII text, as stored texts hold them.
std::string Utf16(const std::string& ascii);
// The bytes [first, second) of a record's items.
using ByteRange = std::pair<std::size_t, std::size_t>;

// A damage planted on purpose: the bits flipped, and what opening and saving must do.
struct PlantedDamage {
  const char* what;
  std::vector<std::size_t> bits;
  ReopenOutcome expected;
  std::string Describe(ReopenOutcome outcome, const std::string& message) const;
};
// Plants each damage in the record of the image, opens and saves: expects its outcome.
void ExpectPlantedDamages(const std::string& image, const ImageRecord& record,
                          const std::vector<PlantedDamage>& damages);

// The bit-flip sweep: for each seed from 0 below seeds, 1 to 4 bits of the record flipped
// at random, none in the spared ranges (a record's version, say, whose older values are
// read as the older records they name and written at the current version); answers the
// seeds whose damage was rewritten, each with its bits and what was written otherwise.
std::vector<std::string> RewrittenDamages(const std::string& image, const ImageRecord& record, unsigned seeds,
                                          const std::vector<ByteRange>& spared = {});

}  // namespace aerodux::test
