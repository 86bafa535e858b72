/*
 * Reads and writes named settings of the working database, and translates points between world,
 * UCS and display coordinates. A name is looked up without regard to case in one table, whose row
 * supplies the getter, the setter and the text of accepted values. Setting a variable tells the
 * editor's reactors before and after the attempt. Coordinate work goes through matrices to world
 * coordinates, built from the UCS origin and axes or from the current view, so variables given in
 * the UCS and acedTrans agree with each other.
 */
#include "arx/AcEdSystemVariables.h"

#include <cwctype>
#include <string>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcEditor.h"
#include "arx/AcUt.h"

namespace {

// The one viewport of model space has the number 2, as in the host's tiled model space.
constexpr short kModelViewport = 2;

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

// The object snap target's half size in pixels: a setting of the editor, not of a
// drawing, 1 to 50.
short aperture = 10;

void PutReal(resbuf& result, double value) {
  result.restype = RTREAL;
  result.resval.rreal = value;
}

// The type tag and the union member are written together, because a reader picks the member by
// restype. The value is narrowed to a short, so it has to fit one.
void PutShort(resbuf& result, int value) {
  result.restype = RTSHORT;
  result.resval.rint = static_cast<short>(value);
}

void PutPoint(resbuf& result, short type, double x, double y, double z) {
  result.restype = type;
  result.resval.rpoint[0] = x;
  result.resval.rpoint[1] = y;
  result.resval.rpoint[2] = z;
}

void Put3d(resbuf& result, const AcGePoint3d& p) { PutPoint(result, RT3DPOINT, p.x, p.y, p.z); }
void Put3d(resbuf& result, const AcGeVector3d& v) { PutPoint(result, RT3DPOINT, v.x, v.y, v.z); }

// A whole number is accepted where a real is wanted: LTSCALE given as RTSHORT 2 is set as 2.0. On
// any other type out is left untouched.
bool ReadReal(const resbuf& value, double& out) {
  if (value.restype == RTREAL) {
    out = value.resval.rreal;
    return true;
  }
  if (value.restype == RTSHORT) {
    out = value.resval.rint;
    return true;
  }
  return false;
}

// The type is tested before rint is read, since another type would have filled a different member
// of the union. Only 0 and 1 pass, so 2 is refused rather than taken as true.
Acad::ErrorStatus SetSwitch(const resbuf& value, Acad::ErrorStatus (AcDbDatabase::*set)(bool), AcDbDatabase& db) {
  if (value.restype != RTSHORT || value.resval.rint < 0 || value.resval.rint > 1) return Acad::eInvalidInput;
  return (db.*set)(value.resval.rint == 1);
}

// Only the type is checked here. A range limit has to come from the database setter, whose status
// is passed back unchanged.
Acad::ErrorStatus SetReal(const resbuf& value, Acad::ErrorStatus (AcDbDatabase::*set)(double), AcDbDatabase& db) {
  double real = 0.0;
  return ReadReal(value, real) ? (db.*set)(real) : Acad::eInvalidInput;
}

Acad::ErrorStatus SetShort(const resbuf& value, Acad::ErrorStatus (AcDbDatabase::*set)(Adesk::Int16),
                           AcDbDatabase& db) {
  return value.restype == RTSHORT ? (db.*set)(value.resval.rint) : Acad::eInvalidInput;
}

// UCS coordinates of world points and directions, as the view's variables give them.
AcGeMatrix3d WorldToUcs(const AcDbDatabase& db) {
  const AcGeVector3d x = db.ucsxdir();
  const AcGeVector3d y = db.ucsydir();
  AcGeMatrix3d ucs;
  // The matrix built from origin and axes leads from the UCS to world, hence the inverse below.
  // With the origin at (10,0,0) and world axes, world point (12,5,0) becomes (2,5,0). The z axis
  // is derived as x cross y, so the system is right-handed.
  ucs.setCoordSystem(db.ucsorg(), x, y, x.crossProduct(y));
  return ucs.inverse();
}

// The current paper layout open for read (the caller closes it), or null in model space.
AcDbLayout* OpenPaperLayout(const AcDbDatabase& db) {
  AcDbLayout* layout = nullptr;
  const AcDbObjectId id = acdbHostApplicationServices()->layoutManager()->currentPaperLayoutId(&db);
  // Any failure to open gives null too, so the callers then act as they do in model space.
  return acdbOpenObject(layout, id, AcDb::kForRead) == Acad::eOk ? layout : nullptr;
}

// Gives an empty name when the layer cannot be opened. The name is copied before the record is
// closed, so it does not depend on the open record.
std::wstring LayerName(const AcDbDatabase& db) {
  AcDbLayerTableRecord* layer = nullptr;
  std::wstring name;
  if (acdbOpenObject(layer, db.clayer(), AcDb::kForRead) == Acad::eOk) {
    name = layer->getName();
    layer->close();
  }
  return name;
}

Acad::ErrorStatus SetLayerByName(const resbuf& value, AcDbDatabase& db) {
  if (value.restype != RTSTR || value.resval.rstring == nullptr) return Acad::eInvalidInput;
  AcDbLayerTable* table = nullptr;
  if (Acad::ErrorStatus es = db.getSymbolTable(table, AcDb::kForRead); es != Acad::eOk) return es;
  AcDbObjectId id;
  const Acad::ErrorStatus es = table->getAt(value.resval.rstring, id);
  // The table is closed before the result is looked at, so an unknown name does not leave it open.
  // The id stays usable after the close.
  table->close();
  return es == Acad::eOk ? db.setClayer(id) : es;
}

// One row per variable: how it is read and, unless it is read-only, how it is set and
// what it takes. A setter refuses a value of the wrong type or range with a status and
// changes nothing.
struct Variable {
  const wchar_t* name;
  void (*get)(const AcDbDatabase& db, resbuf& result);
  Acad::ErrorStatus (*set)(AcDbDatabase& db, const resbuf& value);  // null: read-only
  const wchar_t* takes = nullptr;  // null for a read-only one
};

// These texts only describe what a setter takes and enforce nothing, so a changed limit has to be
// changed in both places.
constexpr const wchar_t* kFinite = L"a finite number within +-1e15";
constexpr const wchar_t* kSize = L"a number from 1e-15 to 1e15";
constexpr const wchar_t* kSwitch = L"0 or 1";

// Names must be written in upper case here, because Find compares them with an upper-cased copy.
// The lambdas capture nothing, which lets them convert to the plain function pointers of Variable.
const Variable kVariables[] = {
    {L"APERTURE", [](const AcDbDatabase&, resbuf& r) { PutShort(r, aperture); },
     [](AcDbDatabase&, const resbuf& v) {
       if (v.restype != RTSHORT || v.resval.rint < 1 || v.resval.rint > 50) return Acad::eInvalidInput;
       // Kept outside the database, so the value stays the same when another drawing becomes the
       // working one.
       aperture = static_cast<short>(v.resval.rint);
       return Acad::eOk;
     },
     L"a whole number from 1 to 50"},
    {L"ANGBASE", [](const AcDbDatabase& db, resbuf& r) { PutReal(r, db.angbase()); },
     [](AcDbDatabase& db, const resbuf& v) { return SetReal(v, &AcDbDatabase::setAngbase, db); }, kFinite},
    {L"CLAYER", [](const AcDbDatabase& db, resbuf& r) {
       r.restype = RTSTR;
       // The string is a new allocation that passes to the caller of acedGetVar, who has to free
       // it with acutDelString.
       r.resval.rstring = acutNewString(LayerName(db).c_str());
     },
     [](AcDbDatabase& db, const resbuf& v) { return SetLayerByName(v, db); }, L"the name of a layer of the drawing"},
    {L"CVPORT",
     [](const AcDbDatabase& db, resbuf& r) {
       AcDbLayout* layout = OpenPaperLayout(db);
       PutShort(r, layout == nullptr ? kModelViewport : layout->activeViewport());
       if (layout != nullptr) layout->close();
     },
     [](AcDbDatabase& db, const resbuf& v) {
       if (v.restype != RTSHORT) return Acad::eInvalidInput;
       AcDbLayout* layout = OpenPaperLayout(db);
       // Model space has just the one viewport, so setting 2 succeeds without changing anything
       // and every other number is refused.
       if (layout == nullptr) return v.resval.rint == kModelViewport ? Acad::eOk : Acad::eInvalidInput;
       // The range is tested here and again for the status, so that the layout is closed for a
       // refused value too: 0 skips the change, closes the layout and returns eInvalidInput.
       if (v.resval.rint >= 1) layout->setActiveViewport(static_cast<Adesk::Int16>(v.resval.rint));
       layout->close();
       return v.resval.rint >= 1 ? Acad::eOk : Acad::eInvalidInput;
     },
     L"2 in model space, a whole number from 1 in a layout"},
    {L"ELEVATION", [](const AcDbDatabase& db, resbuf& r) { PutReal(r, db.elevation()); },
     [](AcDbDatabase& db, const resbuf& v) { return SetReal(v, &AcDbDatabase::setElevation, db); }, kFinite},
    {L"LTSCALE", [](const AcDbDatabase& db, resbuf& r) { PutReal(r, db.ltscale()); },
     [](AcDbDatabase& db, const resbuf& v) { return SetReal(v, &AcDbDatabase::setLtscale, db); }, kSize},
    {L"ORTHOMODE", [](const AcDbDatabase& db, resbuf& r) { PutShort(r, db.orthomode() ? 1 : 0); },
     [](AcDbDatabase& db, const resbuf& v) { return SetSwitch(v, &AcDbDatabase::setOrthomode, db); }, kSwitch},
    {L"PICKBOX", [](const AcDbDatabase& db, resbuf& r) { PutShort(r, db.pickbox()); },
     [](AcDbDatabase& db, const resbuf& v) { return SetShort(v, &AcDbDatabase::setPickbox, db); },
     L"a whole number from 0 to 50"},
    {L"PICKSTYLE", [](const AcDbDatabase& db, resbuf& r) { PutShort(r, db.pickstyle()); },
     [](AcDbDatabase& db, const resbuf& v) { return SetShort(v, &AcDbDatabase::setPickstyle, db); },
     L"a whole number from 0 to 3"},
    {L"SCREENSIZE",
     [](const AcDbDatabase&, resbuf& r) {
       PutPoint(r, RTPOINT, AcDbCurrentView::kScreenWidth, AcDbCurrentView::kScreenHeight, 0.0);
     },
     nullptr},
    {L"TARGET", [](const AcDbDatabase& db, resbuf& r) { Put3d(r, WorldToUcs(db) * db.currentView().target()); },
     nullptr},
    {L"TEXTSIZE", [](const AcDbDatabase& db, resbuf& r) { PutReal(r, db.textsize()); },
     [](AcDbDatabase& db, const resbuf& v) { return SetReal(v, &AcDbDatabase::setTextsize, db); }, kSize},
    {L"UCSFOLLOW", [](const AcDbDatabase& db, resbuf& r) { PutShort(r, db.ucsfollow() ? 1 : 0); },
     [](AcDbDatabase& db, const resbuf& v) { return SetSwitch(v, &AcDbDatabase::setUcsfollow, db); }, kSwitch},
    {L"UCSORG", [](const AcDbDatabase& db, resbuf& r) { Put3d(r, db.ucsorg()); }, nullptr},
    {L"UCSXDIR", [](const AcDbDatabase& db, resbuf& r) { Put3d(r, db.ucsxdir()); }, nullptr},
    {L"UCSYDIR", [](const AcDbDatabase& db, resbuf& r) { Put3d(r, db.ucsydir()); }, nullptr},
    {L"VIEWCTR",
     [](const AcDbDatabase& db, resbuf& r) {
       const AcDbCurrentView& view = db.currentView();
       // The view's center has only x and y, in display coordinates, so it is given z 0 and then
       // taken from display to world and from world to the UCS.
       const AcGePoint3d center(view.center().x, view.center().y, 0.0);
       Put3d(r, WorldToUcs(db) * (view.displayToWorld() * center));
     },
     nullptr},
    {L"VIEWDIR", [](const AcDbDatabase& db, resbuf& r) { Put3d(r, WorldToUcs(db) * db.currentView().viewDirection()); },
     nullptr},
    {L"VIEWSIZE", [](const AcDbDatabase& db, resbuf& r) { PutReal(r, db.currentView().viewSize()); }, nullptr},
};

// The returned pointer is into the static table and stays valid. Null stands for a null name as
// well as an unknown one.
const Variable* Find(const wchar_t* name) {
  if (name == nullptr) return nullptr;
  std::wstring upper(name);
  for (auto& c : upper) c = static_cast<wchar_t>(std::towupper(c));
  for (const Variable& variable : kVariables) {
    if (upper == variable.name) return &variable;
  }
  return nullptr;
}

// The translation of a point between world, the UCS and display coordinates: the
// coordinate system of a code as a matrix to world coordinates.
bool ToWorld(const AcDbDatabase& db, const resbuf* code, AcGeMatrix3d& toWorld) {
  // A code of another type or number is refused with toWorld unchanged. The accepted codes are 0
  // for world, 1 for the UCS and 2 for the display of the current view.
  if (code == nullptr || code->restype != RTSHORT) return false;
  switch (code->resval.rint) {
    case 0:
      toWorld.setToIdentity();
      return true;
    case 1:
      toWorld = WorldToUcs(db).inverse();
      return true;
    case 2:
      toWorld = db.currentView().displayToWorld();
      return true;
    default:
      return false;
  }
}

}  // namespace

int acedGetVar(const wchar_t* name, resbuf* result) {
  AcDbDatabase* db = Working();
  const Variable* variable = Find(name);
  // Everything is checked before the getter runs, so on RTERROR the result buffer has not been
  // written.
  if (db == nullptr || result == nullptr || variable == nullptr) return RTERROR;
  variable->get(*db, *result);
  return RTNORM;
}

int acedSetVar(const wchar_t* name, const resbuf* value) {
  AcDbDatabase* db = Working();
  const Variable* variable = Find(name);
  // An unknown or read-only variable is turned away before any reactor hears of it.
  if (db == nullptr || value == nullptr || variable == nullptr || variable->set == nullptr) return RTERROR;
  AcEditor* editor = acedEditor;
  // From here each sysVarWillChange is followed by a sysVarChanged, also when the setter refuses
  // the value; the flag then tells reactors that nothing changed. They get the name as the caller
  // spelled it, not in upper case.
  if (editor != nullptr) editor->notify([name](AcEditorReactor& r) { r.sysVarWillChange(name); });
  const bool changed = variable->set(*db, *value) == Acad::eOk;
  if (editor != nullptr) editor->notify([name, changed](AcEditorReactor& r) { r.sysVarChanged(name, changed); });
  return changed ? RTNORM : RTERROR;
}

// Null can mean an unknown name or a read-only variable; the two are not told apart.
const wchar_t* aced_detail::SysVarTakes(const wchar_t* name) {
  const Variable* variable = Find(name);
  return variable != nullptr ? variable->takes : nullptr;
}

Acad::ErrorStatus acedGetCurrentUCS(AcGeMatrix3d& mat) {
  AcDbDatabase* db = Working();
  if (db == nullptr) return Acad::eNoDatabase;
  // Inverting the world-to-UCS matrix gives back the UCS-to-world one, the same direction that
  // acedSetCurrentUCS takes.
  mat = WorldToUcs(*db).inverse();
  return Acad::eOk;
}

Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& mat) {
  AcDbDatabase* db = Working();
  if (db == nullptr) return Acad::eNoDatabase;
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  mat.getCoordSystem(origin, x, y, z);
  // The database is given only the origin, x and y, and z is later recomputed as x cross y. A
  // matrix whose z differs would therefore not read back the same: x (1,0,0) and y (0,1,0) with z
  // (0,0,-1) is refused, as are scaled or skewed axes.
  if (!x.isUnitLength() || !y.isUnitLength() || !x.isPerpendicularTo(y) || !z.isEqualTo(x.crossProduct(y))) {
    return Acad::eInvalidInput;
  }
  if (Acad::ErrorStatus es = db->setUcs(origin, x, y); es != Acad::eOk) return es;
  // Done only after the UCS was accepted, so a refused one leaves the view alone. Looking along
  // the new z axis shows the UCS in plan.
  if (db->ucsfollow()) db->currentView().setViewDirection(z);
  return Acad::eOk;
}

int acedTrans(const ads_point point, const resbuf* from, const resbuf* to, int displacement, ads_point result) {
  AcDbDatabase* db = Working();
  AcGeMatrix3d fromSystem, toSystem;  // each to world coordinates
  if (db == nullptr || point == nullptr || result == nullptr || !ToWorld(*db, from, fromSystem) ||
      !ToWorld(*db, to, toSystem)) {
    return RTERROR;
  }
  // Applied right to left: first from the source system to world, then from world to the target
  // system.
  const AcGeMatrix3d transform = toSystem.inverse() * fromSystem;
  if (displacement != 0) {
    // A vector ignores the origins and only turns with the axes. With the UCS origin at (10,0,0)
    // and world axes, (12,5,0) from world to UCS stays (12,5,0) as a displacement but becomes
    // (2,5,0) as a point. The transformed value is complete before result is written, so point and
    // result may be the same array.
    const AcGeVector3d v = transform * AcGeVector3d(point[0], point[1], point[2]);
    result[0] = v.x;
    result[1] = v.y;
    result[2] = v.z;
  } else {
    const AcGePoint3d p = transform * AcGePoint3d(point[0], point[1], point[2]);
    result[0] = p.x;
    result[1] = p.y;
    result[2] = p.z;
  }
  return RTNORM;
}
