// Enumerations of the host database shared by objects, filers and databases.
#pragma once

namespace AcDb {

enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };

// What a DWG or DXF filer is filing for. Objects may file differently per kind (an undo
// record need not hold what cannot change).
enum FilerType {
  kFileFiler = 0,
  kCopyFiler = 1,
  kUndoFiler = 2,
  kBagFiler = 3,
  kIdXlateFiler = 4,
  kPageFiler = 5,
  kDeepCloneFiler = 6,
  kIdFiler = 7,
  kPurgeFiler = 8,
  kWblockCloneFiler = 9,
};

// Versions of the host's drawing file (platform/arx/DrawingFormat.md). A filer that reads
// an older file says so, and objects read only the fields that version holds.
enum AcDbDwgVersion { kDHL_1 = 1, kDHL_2 = 2, kDHL_3 = 3, kDHL_4 = 4, kDHL_5 = 5, kDHL_CURRENT = kDHL_5 };
enum MaintenanceReleaseVersion { kMReleaseCurrent = 0 };

enum Visibility { kVisible = 0, kInvisible = 1 };

// The object snap modes an entity is asked for points of.
enum OsnapMode {
  kOsModeEnd = 1,
  kOsModeMid = 2,
  kOsModeCen = 3,
  kOsModeNode = 4,
  kOsModeQuad = 5,
  kOsModeIns = 7,
  kOsModePerp = 8,
  kOsModeTan = 9,
  kOsModeNear = 10
};

// Why objects are being cloned: a copy within one drawing, or a write-block or an
// insert between drawings.
enum DeepCloneType { kDcCopy = 0, kDcInsert = 6, kDcWblock = 7, kDcObjects = 8, kDcWblkObjects = 11 };
// What a write-block or an insert does with a named record the destination already
// holds: kDrcIgnore keeps the destination's record and maps the source's onto it.
enum DuplicateRecordCloning { kDrcNotApplicable = 0, kDrcIgnore = 1 };

// Where a DWG filer's seek counts from.
enum SeekMethod { kSeekFromStart = 0, kSeekFromCurrent = 1 };

// The kind of value a DXF group code carries (acdbGroupCodeToType).
enum DwgDataType {
  kDwgNull = 0,
  kDwgReal = 1,
  kDwgInt32 = 2,
  kDwgInt16 = 3,
  kDwgInt8 = 4,
  kDwgText = 5,
  kDwgHardPointerId = 10,
  kDwg3Real = 12,
  kDwgInt64 = 13,
};

// Group codes the host's own objects use by name.
enum DxfCode {
  kDxfStart = 0,
  kDxfText = 1,
  kDxfXTextString = 3,
  kDxfHandle = 5,
  kDxfLinetypeName = 6,
  kDxfTextStyleName = 7,
  kDxfLayerName = 8,
  kDxfXCoord = 10,
  kDxfReal = 40,
  kDxfVisibility = 60,
  kDxfColor = 62,
  kDxfInt16 = 70,
  kDxfInt32 = 90,
  kDxfSubclass = 100,
  kDxfControlString = 102,
  kDxfNormalX = 210,
  kDxfBool = 290,
  kDxfSoftPointerId = 330,
  kDxfHardPointerId = 340,
  kDxfSoftOwnershipId = 350,
  kDxfHardOwnershipId = 360,
  kDxfComment = 999,
  // Extended data: the application's name starts its part, the rest are its values.
  kDxfXdAsciiString = 1000,
  kDxfRegAppName = 1001,
  kDxfXdControlString = 1002,
  kDxfXdLayerName = 1003,
  kDxfXdBinaryChunk = 1004,
  kDxfXdHandle = 1005,
  kDxfXdXCoord = 1010,
  kDxfXdWorldXCoord = 1011,
  kDxfXdWorldXDisp = 1012,
  kDxfXdWorldXDir = 1013,
  kDxfXdReal = 1040,
  kDxfXdDist = 1041,
  kDxfXdScale = 1042,
  kDxfXdInteger16 = 1070,
  kDxfXdInteger32 = 1071,
};

// Number of digits a DXF filer writes for a real; kDfltPrec writes as many as the value
// needs to read back exactly.
constexpr int kDfltPrec = -1;

}  // namespace AcDb
