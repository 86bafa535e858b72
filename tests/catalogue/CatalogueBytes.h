// Catalogue files written byte by byte from the file's layout, for the reader tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace catalogue_test {

// Little-endian items of the typed filer appended to a byte string.
class Bytes {
 public:
  Bytes& Int(std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
    return *this;
  }
  Bytes& Bool(bool value) { return Int(value ? 1 : 0); }
  Bytes& Double(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return *this;
  }
  // The count is the length plus one, then the characters and a zero byte.
  Bytes& Text(const std::string& text) {
    Int(static_cast<std::int32_t>(text.size() + 1));
    bytes += text;
    bytes.push_back('\0');
    return *this;
  }
  Bytes& Raw(const std::string& raw) {
    bytes += raw;
    return *this;
  }
  const std::string& str() const { return bytes; }

 private:
  std::string bytes;
};

// The set-group block of the sample: block version, one group.
inline Bytes SampleSetGroups() {
  Bytes block;
  block.Int(1).Int(1).Text("Vexa").Text("first").Text("second").Bool(true).Text("third")
      .Double(25).Double(0);
  return block;
}

// The six sections of a catalogue file as raw records with their counts, and the
// set-group block of a file of version 7 or later.
struct Sections {
  int counts[6] = {0, 0, 0, 0, 0, 0};
  Bytes records[6];
  Bytes setGroups = SampleSetGroups();
};

// A whole catalogue file of the given version: the sections given, then the later
// items with the values below (each present only from its version on).
inline std::string CatalogueFile(int version, const Sections& sections) {
  Bytes file;
  file.Text("MvProductBuilder").Int(version);
  for (int count : sections.counts) file.Int(count);
  for (const Bytes& records : sections.records) file.Raw(records.str());
  // First proportions block: nine values and two minimum lengths.
  for (int i = 11; i <= 19; ++i) file.Double(i);
  file.Int(2).Double(100).Double(500).Double(200).Double(1000);
  if (version >= 2) {
    for (int i = 21; i <= 28; ++i) file.Double(i);
    // Dimension groups: block version, one group of one row of three values.
    file.Int(1).Int(1).Text("FO").Int(1).Int(3).Double(100).Double(300).Double(1200);
  }
  if (version >= 7) file.Raw(sections.setGroups.str());
  if (version >= 3) {
    file.Int(1).Text("MM").Int(2).Text("VCircMale").Text("VCircMale");
    file.Int(1).Text("VCircBend").Int(2).Text("diameter").Bool(true).Text("angle").Bool(false);
  }
  if (version >= 4) file.Int(1).Text("GEN1").Int(2).Text("box(1,2,3)").Text("cyl(4)");
  if (version >= 7) {
    // One grille: length1, length2, extra, name, flag, height, width.
    file.Int(1).Double(300).Double(100).Double(5).Text("GR 300x100").Bool(true).Double(100)
        .Double(300);
    for (int i = 31; i <= 34; ++i) file.Double(i);
  }
  if (version >= 8) file.Int(1).Double(1.5).Double(2.5);
  if (version >= 9) file.Int(2).Text("B100-90").Text("1001").Text("S100").Text("1002");
  return file.str();
}

// One group record with every field of the version.
inline void GroupRecord(Bytes& out, int version, const std::string& productId,
                        const std::string& className, bool female, int priority,
                        const std::string& setName, const std::string& description,
                        const std::string& jointGroup, const std::string& picture,
                        const std::string& pattern, const std::string& maker,
                        const std::string& artNr) {
  out.Text(productId).Text(className).Bool(female).Int(priority).Text(setName).Text(description);
  if (version >= 3) out.Text(jointGroup);
  if (version >= 6) out.Text(picture);
  if (version >= 5) out.Text(pattern);
  if (version >= 10) out.Text(maker);
  if (version >= 11) out.Text(artNr);
}

// The sample catalogue of the tests: two sizes, three links (one to a size without
// parameters), a type description, two group records, an insulation and a set name.
inline Sections SampleSections(int version) {
  Sections s;
  s.counts[0] = 2;
  s.records[0].Text("B100-90").Int(2).Double(100).Double(90);
  s.records[0].Text("S100").Int(2).Double(100).Double(3000);
  s.counts[1] = 3;
  s.records[1].Text("BEND").Text("B100-90").Text("STR").Text("S100").Text("STR").Text("S100B");
  s.counts[2] = 1;
  s.records[2].Text("VCircBend").Text("Bend");
  s.counts[3] = 2;
  GroupRecord(s.records[3], version, "BEND", "MvProduct", false, 1, "Vexa", "Circular bend",
              "MM", "bend.png", "B%d", "MAKER", "A-1");
  GroupRecord(s.records[3], version, "STR", "VUnknown", true, 0, "Vexa", "Straight", "MF", "",
              "", "", "");
  s.counts[4] = 1;
  s.records[4].Text("S100").Bool(true).Double(50);
  s.counts[5] = 1;
  s.records[5].Text("Vexa");
  return s;
}

}  // namespace catalogue_test
