/*
 * Maps a status to its enumerator's name through a switch whose cases are generated by a local
 * macro.
 */
#include "arx/Acad.h"

// Returns a string literal, so the caller must not free or change it, and the pointer stays valid
// for the whole run.
const wchar_t* acadErrorStatusText(Acad::ErrorStatus status) {
  switch (status) {
// Label and text come from the same token, so they cannot drift apart: for eOk, #name makes "eOk"
// and L## joins the prefix to give L"eOk".
#define ACAD_STATUS_TEXT(name) \
  case Acad::name:             \
    return L## #name;
    // The order of the entries has no effect, but naming a status twice would give a duplicate
    // case label and fail to compile.
    ACAD_STATUS_TEXT(eOk)
    ACAD_STATUS_TEXT(eNotImplementedYet)
    ACAD_STATUS_TEXT(eNotApplicable)
    ACAD_STATUS_TEXT(eInvalidInput)
    ACAD_STATUS_TEXT(eOutOfMemory)
    ACAD_STATUS_TEXT(eInvalidOpenState)
    ACAD_STATUS_TEXT(eDuplicateKey)
    ACAD_STATUS_TEXT(eAlreadyInDb)
    ACAD_STATUS_TEXT(eInvalidSymbolTableName)
    ACAD_STATUS_TEXT(eInvalidKey)
    ACAD_STATUS_TEXT(eWrongObjectType)
    ACAD_STATUS_TEXT(eWrongDatabase)
    ACAD_STATUS_TEXT(eKeyNotFound)
    ACAD_STATUS_TEXT(eInvalidIndex)
    ACAD_STATUS_TEXT(eDuplicateRecordName)
    ACAD_STATUS_TEXT(eNotInDatabase)
    ACAD_STATUS_TEXT(eNullObjectId)
    ACAD_STATUS_TEXT(eNullObjectPointer)
    ACAD_STATUS_TEXT(eUnknownHandle)
    ACAD_STATUS_TEXT(eEndOfObject)
    ACAD_STATUS_TEXT(eEndOfFile)
    ACAD_STATUS_TEXT(eInvalidDxfCode)
    ACAD_STATUS_TEXT(eDwgObjectImproperlyRead)
    ACAD_STATUS_TEXT(eBadDwgHeader)
    ACAD_STATUS_TEXT(eFilerError)
    ACAD_STATUS_TEXT(eOnLockedLayer)
    ACAD_STATUS_TEXT(eNotOpenForRead)
    ACAD_STATUS_TEXT(eNotOpenForWrite)
    ACAD_STATUS_TEXT(eFileAccessErr)
    ACAD_STATUS_TEXT(eFileSystemErr)
    ACAD_STATUS_TEXT(eFileInternalErr)
    ACAD_STATUS_TEXT(eInvalidFileVersion)
    ACAD_STATUS_TEXT(eFileNotFound)
    ACAD_STATUS_TEXT(eNotADrawingFile)
    ACAD_STATUS_TEXT(eWasErased)
    ACAD_STATUS_TEXT(ePermanentlyErased)
    ACAD_STATUS_TEXT(eWasOpenForRead)
    ACAD_STATUS_TEXT(eWasOpenForWrite)
    ACAD_STATUS_TEXT(eWasNotOpenForWrite)
    ACAD_STATUS_TEXT(eWasOpenForNotify)
    ACAD_STATUS_TEXT(eNotThatKindOfClass)
    ACAD_STATUS_TEXT(eHadMultipleReaders)
    ACAD_STATUS_TEXT(eNoDatabase)
    ACAD_STATUS_TEXT(eInvalidDxfSectionName)
    ACAD_STATUS_TEXT(eNoActiveTransactions)
    ACAD_STATUS_TEXT(eNoDocument)
    ACAD_STATUS_TEXT(eMakeMeProxy)
#undef ACAD_STATUS_TEXT
  }
  // Reached when no case matches, such as an integer cast to the enum; callers get printable text
  // here rather than null.
  return L"Unknown error status";
}
