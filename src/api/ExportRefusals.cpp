/*
 * Puts the cause of a failed handle look-up or text conversion on the command line.
 * SayNoProductEntity walks the look-up again, from handle text to id to object to product, and
 * reports the first step that fails. ExportHeldText converts through ExportHeldNarrowText and
 * speaks only when that refuses.
 */
#include "api/ExportRefusals.h"

#include "api/ExportTexts.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbObject.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "win/WinCodePage.h"

namespace {

void Say(const std::wstring& line) { acutPrintf(L"\n%ls\n", line.c_str()); }

}  // namespace

void SayNoProductEntity(AcDbDatabase* database, const std::string& handle) {
  if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
  const std::wstring shown = win::AnsiToWide(handle);
  if (handle.empty()) return Say(L"No handle given");
  AcDbObjectId id;
  if (!MvAcProductInterface::ObjectIdOfHandle(database, handle, id)) {
    return Say(L"No object of the drawing has the handle " + shown);
  }
  // Tested before the open, which would otherwise fail and report an erased object as one that
  // cannot be opened.
  if (id.isErased()) return Say(L"The object " + shown + L" is erased");
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return Say(L"The object " + shown + L" cannot be opened");
  MvAcEntity* entity = MvAcEntity::cast(object);
  // The class name is copied and the product tested while the object is still open; after close()
  // only these results are used.
  const std::wstring kind = object->isA() != nullptr ? object->isA()->name() : L"object";
  const bool product = entity != nullptr && entity->GetProduct() != nullptr;
  object->close();
  if (entity == nullptr) return Say(L"The object " + shown + L" is no product (it is " + kind + L")");
  if (!product) Say(L"The entity " + shown + L" holds no product");
}

bool ExportHeldText(const wchar_t* text, const char* what, std::string& narrow) {
  // ExportHeldNarrowText refuses null, so a null text is passed as an empty one and accepted.
  if (ExportHeldNarrowText(text ? text : L"", narrow)) return true;
  Say(L"The " + win::AnsiToWide(what) + L" holds characters the drawing's code page (Windows-1252) lacks");
  return false;
}
