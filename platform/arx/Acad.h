// The host's error statuses. Every host call that can fail returns one of these;
// acadErrorStatusText gives the status's name as wide text.
#pragma once

namespace Acad {

enum ErrorStatus {
  eOk = 0,
  eNotImplementedYet = 1,
  eNotApplicable = 2,
  eInvalidInput = 3,
  eOutOfMemory = 6,
  eInvalidOpenState = 8,
  eDuplicateKey = 10,
  eAlreadyInDb = 12,
  eInvalidSymbolTableName = 18,
  eInvalidKey = 19,
  eWrongObjectType = 20,
  eWrongDatabase = 21,
  eKeyNotFound = 22,
  eInvalidIndex = 24,
  eDuplicateRecordName = 25,
  eNotInDatabase = 26,
  eNullObjectId = 31,
  eNullObjectPointer = 32,
  eUnknownHandle = 33,
  eEndOfObject = 35,
  eEndOfFile = 36,
  eInvalidDxfCode = 50,
  eDwgObjectImproperlyRead = 52,
  eBadDwgHeader = 54,
  eFilerError = 60,
  eOnLockedLayer = 62,
  eNotOpenForRead = 70,
  eNotOpenForWrite = 71,
  eFileAccessErr = 72,
  eFileSystemErr = 73,
  eFileInternalErr = 74,
  eInvalidFileVersion = 75,
  eFileNotFound = 76,
  eNotADrawingFile = 77,
  eWasErased = 80,
  ePermanentlyErased = 81,
  eWasOpenForRead = 82,
  eWasOpenForWrite = 83,
  eWasNotOpenForWrite = 84,
  eWasOpenForNotify = 85,
  eNotOpenForNotify = 86,
  eNotThatKindOfClass = 87,
  eHadMultipleReaders = 88,
  eCannotScaleNonUniformly = 95,
  eAmbiguousOutput = 99,
  eNoDatabase = 100,
  eInvalidDxfSectionName = 111,
  eNoActiveTransactions = 160,
  eNoDocument = 161,
  eRegappIdNotFound = 170,
  eMakeMeProxy = 301,
};

}  // namespace Acad

// The status's name ("eOk", "eWasErased", ...), or "Unknown error status" for a value
// that is not one of the above. The text is static.
const wchar_t* acadErrorStatusText(Acad::ErrorStatus status);
