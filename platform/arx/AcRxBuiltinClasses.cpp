// The host's own classes, registered parents first when the system registry is made.
#include "arx/AcDbArc.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDxfRecord.h"
#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcDbGroup.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLayout.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcDbMInsertBlock.h"
#include "arx/AcDbNamedTables.h"
#include "arx/AcDbHatch.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcDbProxy.h"
#include "arx/AcDbSpline.h"
#include "arx/AcDbText.h"
#include "arx/AcDbTextStyleTable.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcGiContext.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcEditor.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDynamicLinker.h"
#include "arx/AcRxRegistryStorage.h"
#include "arx/AcRxService.h"

namespace acrx_detail {

// Runs inside the initializer of the static in acrxSysRegistry(), so no desc() called from here
// may use acrxSysRegistry() or the acrxClassDictionary macro: entering that initializer again is
// undefined behaviour. builtinClass avoids this by writing to ClassDictionaryStorage() directly.
void RegisterBuiltinClasses() {
  // Only function addresses are listed; nothing is registered until the loop below. A host class
  // left out is entered in the class dictionary only when something else first calls its desc(),
  // and until then a lookup by its name, such as the parent lookup in newAcRxClass, does not find
  // it.
  AcRxClass* (*const descs[])() = {
      &AcRxObject::desc, &AcRxClass::desc, &AcRxDictionary::desc, &AcRxService::desc,
      &AcRxDynamicLinker::desc, &AcEdCommandStack::desc, &AcEditor::desc, &AcEditorReactor::desc, &AcDbDatabase::desc, &AcDbDwgFiler::desc,
      &AcDbDwgByteFiler::desc, &AcDbDxfFiler::desc, &AcDbDxfTextWriter::desc, &AcDbDxfTextReader::desc,
      &AcDbObject::desc, &AcDbEntity::desc, &AcDbDictionary::desc, &AcDbGroup::desc, &AcDbSymbolTable::desc,
      &AcDbSymbolTableRecord::desc, &AcDbBlockTable::desc, &AcDbBlockTableRecord::desc, &AcDbLayerTable::desc,
      &AcDbLayerTableRecord::desc, &AcDbLinetypeTable::desc, &AcDbLinetypeTableRecord::desc,
      &AcDbTextStyleTable::desc, &AcDbTextStyleTableRecord::desc, &AcDbUCSTable::desc,
      &AcDbUCSTableRecord::desc, &AcDbViewTable::desc, &AcDbViewTableRecord::desc, &AcDbViewportTable::desc,
      &AcDbViewportTableRecord::desc, &AcDbDimStyleTable::desc, &AcDbDimStyleTableRecord::desc,
      &AcDbRegAppTable::desc, &AcDbRegAppTableRecord::desc, &AcDbLine::desc, &AcDbCircle::desc, &AcDbArc::desc,
      &AcDbPolyline::desc, &AcDbHatch::desc, &AcDbSpline::desc, &AcDbText::desc, &AcDbBlockReference::desc, &AcDbMInsertBlock::desc, &AcDbProxyEntity::desc, &AcDbProxyObject::desc,
      &AcDbPlotSettings::desc, &AcDbLayout::desc, &AcGiCommonDraw::desc, &AcGiWorldDraw::desc, &AcGiGeometry::desc,
      &AcGiWorldGeometry::desc, &AcGiSubEntityTraits::desc, &AcGiContext::desc,
      &AcDbDxfRecordEntity::desc, &AcDbDxfRecordObject::desc,
  };
  // The results are dropped because the call itself registers. A desc() from
  // ACRX_DEFINE_BUILTIN_MEMBERS keeps its class in a static, so repeated calls do not register
  // twice, and it calls the parent's desc() first: AcRxDictionary::desc() runs AcRxObject::desc()
  // before it makes its own class.
  for (auto desc : descs) desc();
}

}  // namespace acrx_detail
