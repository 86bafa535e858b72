/*
 * Keeps a record as a plain list of DXF groups, so that it can be stored and written out again
 * without knowing its fields. ReadFrom fills the list and WriteTo sends it back to a DXF file;
 * WriteCarrier and ReadCarrier take the same list through DWG items. MvAcDxfRecordReader hands the
 * kept groups out one by one, as a filer would. The drawing carrier goes the other way and wraps
 * DWG bytes in DXF groups.
 */
#include "host/MvAcDxfRecord.h"

#include <string>

#include "acge/AcGePoint3d.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDwgFiler.h"

Acad::ErrorStatus MvAcDxfRecord::ReadFrom(AcDbDxfFiler* filer) {
  for (;;) {
    resbuf item;
    if (filer->readItem(&item) != Acad::eOk) break;
    // The next subclass marker belongs to whoever reads after this record, so it is given back and
    // not kept.
    if (item.restype == AcDb::kDxfSubclass) {
      filer->pushBackItem();
      break;
    }
    Group group;
    group.code = item.restype;
    // The group code alone decides the value's type, and the type decides which member of the
    // group holds the value. ReadCarrier derives it again from the code, so the type itself is not
    // stored.
    group.type = acdbGroupCodeToType(item.restype);
    switch (group.type) {
      case AcDb::kDwgText:
        if (const std::wstring* whole = filer->itemText(); whole != nullptr) {
          group.text = *whole;
        } else if (item.resval.rstring != nullptr) {
          group.text = item.resval.rstring;
        }
        break;
      case AcDb::kDwgReal: group.reals[0] = item.resval.rreal; break;
      case AcDb::kDwg3Real:
        for (int k = 0; k < 3; ++k) group.reals[k] = item.resval.rpoint[k];
        break;
      case AcDb::kDwgInt16:
      case AcDb::kDwgInt8: group.integer = item.resval.rint; break;
      case AcDb::kDwgInt32: group.integer = item.resval.rlong; break;
      case AcDb::kDwgInt64: group.integer = item.resval.mnInt64; break;
      case AcDb::kDwgHardPointerId: acdbGetObjectId(group.id, item.resval.rlname); break;
      default: break;
    }
    groups.push_back(std::move(group));
  }
  // The loop ends in the same way at the end of the object and on a failure; the filer's status
  // tells the caller which it was.
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcDxfRecord::WriteTo(AcDbDxfFiler* filer) const {
  for (const Group& g : groups) {
    switch (g.type) {
      case AcDb::kDwgText: filer->writeString(g.code, g.text); break;
      case AcDb::kDwgReal: filer->writeDouble(g.code, g.reals[0], AcDb::kDfltPrec); break;
      case AcDb::kDwg3Real:
        filer->writePoint3d(g.code, AcGePoint3d(g.reals[0], g.reals[1], g.reals[2]), AcDb::kDfltPrec);
        break;
      case AcDb::kDwgInt16:
      case AcDb::kDwgInt8: filer->writeInt16(g.code, static_cast<Adesk::Int16>(g.integer)); break;
      case AcDb::kDwgInt32: filer->writeInt32(g.code, static_cast<Adesk::Int32>(g.integer)); break;
      // The filers have no 64-bit writer; the number's text reads back the same.
      case AcDb::kDwgInt64: filer->writeString(g.code, std::to_wstring(g.integer)); break;
      case AcDb::kDwgHardPointerId: filer->writeObjectId(g.code, g.id); break;
      default: break;
    }
  }
  return filer->filerStatus();
}

// The layout is the carrier name, the group count, then two items for each group: code and value.
// ReadCarrier takes them in this order, so a change here needs the same change there.
Acad::ErrorStatus MvAcDxfRecord::WriteCarrier(AcDbDwgFiler* filer) const {
  filer->writeString(kDxfCarrier);
  filer->writeUInt32(static_cast<Adesk::UInt32>(groups.size()));
  for (const Group& g : groups) {
    filer->writeInt16(g.code);
    switch (g.type) {
      case AcDb::kDwgText: filer->writeString(g.text); break;
      case AcDb::kDwgReal: filer->writeDouble(g.reals[0]); break;
      case AcDb::kDwg3Real: filer->writePoint3d(AcGePoint3d(g.reals[0], g.reals[1], g.reals[2])); break;
      case AcDb::kDwgHardPointerId: filer->writeSoftPointerId(g.id); break;
      // Integers of every width go out as 64 bits. Types without a case take this branch too, so
      // that no group lacks its value item.
      default: filer->writeInt64(g.integer); break;
    }
  }
  return filer->filerStatus();
}

bool MvAcDxfRecord::ReadCarrier(std::string_view items, AcDbDatabase* database) {
  AcDbDwgByteFiler in(AcDb::kFileFiler, database, items);
  std::wstring name;
  Adesk::UInt32 count = 0;
  if (in.readString(name) != Acad::eOk || name != kDxfCarrier || in.readUInt32(&count) != Acad::eOk) return false;
  // Groups gather here and replace the record's own only after everything was read; a refused
  // carrier leaves the record as it was.
  std::vector<Group> read;
  // Every group takes at least its code's item.
  if (count > items.size()) return false;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    Group g;
    if (in.readInt16(&g.code) != Acad::eOk) return false;
    g.type = acdbGroupCodeToType(g.code);
    switch (g.type) {
      case AcDb::kDwgText: in.readString(g.text); break;
      case AcDb::kDwgReal: in.readDouble(&g.reals[0]); break;
      case AcDb::kDwg3Real: {
        AcGePoint3d p;
        in.readPoint3d(&p);
        for (unsigned k = 0; k < 3; ++k) g.reals[k] = p[k];
        break;
      }
      case AcDb::kDwgHardPointerId: {
        AcDbSoftPointerId id;
        in.readSoftPointerId(&id);
        g.id = id;
        break;
      }
      default: in.readInt64(&g.integer); break;
    }
    // The reads in the switch are not checked one by one; this test covers whichever of them ran.
    if (in.filerStatus() != Acad::eOk) return false;
    read.push_back(std::move(g));
  }
  // Items left over after the last group mean that this is not the layout WriteCarrier writes.
  if (!in.atEnd()) return false;
  groups = std::move(read);
  return true;
}

Acad::ErrorStatus MvAcDxfRecord::WriteDrawingCarrier(AcDbDxfFiler* filer, std::string_view items) {
  filer->writeString(1, kDrawingCarrier);
  return filer->writeBinaryChunks(310, items);
}

// True only when the first group is the carrier name under code 1 and every later group is a 310
// chunk that decodes. Otherwise items stays untouched. The name alone gives empty items.
bool MvAcDxfRecord::ReadDrawingCarrier(std::string& items) const {
  if (groups.empty() || groups.front().code != 1 || groups.front().text != kDrawingCarrier) return false;
  std::string bytes;
  for (size_t i = 1; i < groups.size(); ++i) {
    if (groups[i].code != 310 || !acdbAppendBinaryChunk(groups[i].text, bytes)) return false;
  }
  items = std::move(bytes);
  return true;
}

Acad::ErrorStatus MvAcDxfRecordReader::readItem(resbuf* item) {
  // The end leaves last as it was, so a push back after it would return the final group again;
  // callers should push back only after a successful read.
  if (next >= record.groups.size()) return Acad::eEndOfObject;
  last = next;
  const MvAcDxfRecord::Group& g = record.groups[next++];
  resbuf local;
  // A null item skips the group: its value goes into the local and is dropped.
  resbuf& rb = item != nullptr ? *item : local;
  rb.restype = g.code;
  switch (g.type) {
    // The pointer is lent from the record: the caller must neither change nor free it, and it
    // holds only while the record's groups stay as they are.
    case AcDb::kDwgText: rb.resval.rstring = const_cast<ACHAR*>(g.text.c_str()); break;
    case AcDb::kDwgReal: rb.resval.rreal = g.reals[0]; break;
    case AcDb::kDwg3Real:
      for (int k = 0; k < 3; ++k) rb.resval.rpoint[k] = g.reals[k];
      break;
    case AcDb::kDwgInt16:
    case AcDb::kDwgInt8: rb.resval.rint = static_cast<short>(g.integer); break;
    case AcDb::kDwgInt32: rb.resval.rlong = static_cast<Adesk::Int32>(g.integer); break;
    case AcDb::kDwgInt64: rb.resval.mnInt64 = g.integer; break;
    case AcDb::kDwgHardPointerId:
      rb.resval.rlname[0] = reinterpret_cast<std::intptr_t>(g.id.stub());
      rb.resval.rlname[1] = 0;
      break;
    default: break;
  }
  return Acad::eOk;
}

// Goes back one group only. After groups 0 and 1 were read, next is 2 and last is 1; a push back
// makes next 1 and clears last, and a second one is refused.
Acad::ErrorStatus MvAcDxfRecordReader::pushBackItem() {
  if (last == kNone) return Acad::eInvalidInput;
  next = last;
  last = kNone;
  return Acad::eOk;
}

const std::wstring* MvAcDxfRecordReader::itemText() const {
  if (last == kNone || record.groups[last].type != AcDb::kDwgText) return nullptr;
  return &record.groups[last].text;
}

// Looks at the next group and consumes it only when it is the marker of this name. After a match,
// last points at the marker, so pushBackItem can give it back.
bool MvAcDxfRecordReader::atSubclassData(const ACHAR* subClassName) {
  if (next >= record.groups.size() || subClassName == nullptr) return false;
  const MvAcDxfRecord::Group& g = record.groups[next];
  if (g.code != AcDb::kDxfSubclass || g.text != subClassName) return false;
  last = next++;
  return true;
}
