/*
 * Moves product records between the drawing's filers and the product table, and answers questions
 * about one shared current product. Reading creates an object from the class name, fills it
 * through an adapter in ReadProduct and adds it to the table only when that succeeded. Writing and
 * the geometry methods work on pCurrentProduct, so a SeekProduct for the wanted id must come
 * first. Adding or reading a product does not make it current, and deleting or replacing one
 * clears the current product.
 */
#include "host/MvAcProductInterface.h"

#include <cmath>
#include <numbers>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcDbEntity.h"
#include "host/MvAcConvertLegacyProduct.h"
#include "filing/MvAcDwgFiler.h"
#include "host/MvAcDxfFiler.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "util/MvUtil.h"

MvProduct* MvAcProductInterface::pCurrentProduct = nullptr;
MvProductId MvAcProductInterface::currentId;
MvAcProductInterface::Refusal MvAcProductInterface::lastRefusal = MvAcProductInterface::Refusal::kDamaged;

MvProductId MvAcProductInterface::AddProduct(MvProduct* product) { return productTable.AddProduct(product); }

bool MvAcProductInterface::DeleteProduct(MvProductId id) {
  // Cleared before the deletion and whatever the id, since the current product may be the one
  // about to be deleted.
  pCurrentProduct = nullptr;
  return productTable.DeleteProduct(id);
}

bool MvAcProductInterface::ReplaceProduct(MvProductId id, MvProductId replacement) {
  // Cleared before the checks, so a refused replacement leaves no current product either.
  pCurrentProduct = nullptr;
  MvProduct* fresh = productTable.GetProduct(replacement);
  MvProduct* replaced = productTable.GetProduct(id);
  // With equal ids the product would be put in its own place and then deleted, leaving the table a
  // dangling pointer.
  if (fresh == nullptr || replaced == nullptr || id == replacement) return false;
  // The replacement gives up its old id first, so that the table does not hold it under two ids;
  // the replaced product is deleted last, when its id already leads to the new one.
  productTable.RemoveProduct(replacement);
  productTable.ReplaceProduct(id, fresh);
  delete replaced;
  return true;
}

bool MvAcProductInterface::SeekProduct(MvProductId& id) {
  pCurrentProduct = productTable.GetProduct(id);
  if (pCurrentProduct == nullptr) return false;
  currentId = id;
  return true;
}

MvProduct* MvAcProductInterface::GetProduct(MvProductId& id) {
  // The answer of the seek can be ignored because a failed one leaves pCurrentProduct null.
  SeekProduct(id);
  return pCurrentProduct;
}

// Takes over the product in either outcome: callers go on with the returned pointer, never with
// the one they passed in.
template <class Adapter, class HostFiler>
MvProduct* MvAcProductInterface::ReadProduct(MvProduct* product, HostFiler* filer) {
  Adapter adapter(filer);
  try {
    product->InFields(&adapter);
    // A read the record did not notice failing still leaves the record unread, and so
    // does a record that ended before its reader did.
    if (filer->filerStatus() != Acad::eOk && filer->filerStatus() != Acad::eInvalidDxfCode) throw MvDef::eFilerError;
    if (adapter.RecordCutShort()) throw MvDef::eRecordRefused;
    // Inside the try, so that joints that cannot be rebuilt refuse the record like a failed read.
    product->UpdateJointStructure();
  } catch (const MvDef::ErrorStatus&) {
    // The version is asked first: a record newer than kRecordVersion is reported as such even when
    // a foreign text was met too.
    lastRefusal = product->version > MvProduct::kRecordVersion ? Refusal::kNewerVersion
                  : adapter.ReadForeignText()                 ? Refusal::kForeignText
                                                              : Refusal::kDamaged;
    delete product;
    return nullptr;
  }
  try {
    return MvAcConvertLegacyProduct(product);
  } catch (const MvDef::ErrorStatus&) {
    // The conversion has deleted the product it was given.
    lastRefusal = Refusal::kDamaged;
    return nullptr;
  }
}

Acad::ErrorStatus MvAcProductInterface::DwgInFields(AcDbDwgFiler* filer, MvProductId& id) {
  std::wstring className;
  MvProduct* product = nullptr;
  if (filer->readString(className) == Acad::eOk) product = MvProduct::Create(ToNarrowString(className).c_str());
  if (product == nullptr) {
    // A name that was read but that Create does not know is an unknown class; no name at all is
    // damage.
    lastRefusal = className.empty() ? Refusal::kDamaged : Refusal::kUnknownClass;
    filer->setFilerStatus(kRecordRefused);
    return kRecordRefused;
  }
  product = ReadProduct<MvAcDwgFiler>(product, filer);
  if (product == nullptr) return kRecordRefused;
  id = productTable.AddProduct(product);
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcProductInterface::DwgOutFields(AcDbDwgFiler* filer) {
  if (pCurrentProduct == nullptr) return filer->filerStatus();
  // A product the reader would refuse is refused before anything is written, so that
  // no record is left half-written; the filer's status tells the drawing's writer.
  if (pCurrentProduct->CheckWritable() != MvDef::eOk) {
    filer->setFilerStatus(kRecordRefused);
    return kRecordRefused;
  }
  filer->writeString(ToWideString(pCurrentProduct->GetClassName()));
  MvAcDwgFiler adapter(filer);
  pCurrentProduct->OutFields(&adapter);
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcProductInterface::DxfInFields(AcDbDxfFiler* filer, MvProductId& id) {
  resbuf item;
  const Acad::ErrorStatus read = filer->readItem(&item);
  if (read != Acad::eOk || item.restype != MvAcDxfFiler::kTextGroup) {
    // At the end of the object there is no group to give back: a push-back would give
    // back the group before it.
    if (read == Acad::eOk) filer->pushBackItem();
    // An error the filer already has is kept; the expected-group error is set only over a good
    // status.
    if (filer->filerStatus() == Acad::eOk) MvAcDxfFiler::SetExpectedGroupError(filer, MvAcDxfFiler::kTextGroup);
    return filer->filerStatus();
  }
  MvProduct* product = MvProduct::Create(ToNarrowString(item.resval.rstring != nullptr ? item.resval.rstring : L"").c_str());
  if (product == nullptr) {
    lastRefusal = Refusal::kUnknownClass;
    return kRecordRefused;
  }
  product = ReadProduct<MvAcDxfFiler>(product, filer);
  if (product == nullptr) return kRecordRefused;
  id = productTable.AddProduct(product);
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcProductInterface::DxfOutFields(AcDbDxfFiler* filer) {
  if (pCurrentProduct == nullptr) return filer->filerStatus();
  if (pCurrentProduct->CheckWritable() != MvDef::eOk) {
    return filer->setError(kRecordRefused, L"\nError: the product record of class %ls cannot be written",
                           ToWideString(pCurrentProduct->GetClassName()).c_str());
  }
  filer->writeString(MvAcDxfFiler::kTextGroup, ToWideString(pCurrentProduct->GetClassName()));
  MvAcDxfFiler adapter(filer);
  pCurrentProduct->OutFields(&adapter);
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcProductInterface::ReadDxfMultipleReal(AcDbDxfFiler* filer, double count,
                                                            std::vector<double>& values) {
  return MvAcDxfFiler::ReadMultipleReal(filer, count, values);
}

AcGePoint3d MvAcProductInterface::StartPoint() {
  if (pCurrentProduct == nullptr) return AcGePoint3d(0, 0, 0);
  const MvSituation& s = pCurrentProduct->situation;
  // The axis is normalised because Stretch leaves it as long as the product. Origin (1500, 0, 0),
  // axis (3000, 0, 0) and length 3000 give X = 1500 - 1 * 1500 = 0 here and 3000 in EndPoint.
  return s.origin - s.xAxis.normal() * (pCurrentProduct->GetLength() / 2);
}

AcGePoint3d MvAcProductInterface::EndPoint() {
  if (pCurrentProduct == nullptr) return AcGePoint3d(0, 0, 0);
  const MvSituation& s = pCurrentProduct->situation;
  return s.origin + s.xAxis.normal() * (pCurrentProduct->GetLength() / 2);
}

double MvAcProductInterface::GetLength() {
  return pCurrentProduct != nullptr ? StartPoint().distanceTo(EndPoint()) : 0.0;
}

void MvAcProductInterface::SetLength(double length) {
  if (pCurrentProduct == nullptr) return;
  pCurrentProduct->bodyKey = 0;
  pCurrentProduct->SetLength(length);
}

AcGePoint3d MvAcProductInterface::GetCenter() {
  return pCurrentProduct != nullptr ? pCurrentProduct->GetCenter() : AcGePoint3d(0, 0, 0);
}

MvSituation MvAcProductInterface::GetSituation() {
  return pCurrentProduct != nullptr ? pCurrentProduct->situation : MvSituation();
}

bool MvAcProductInterface::IsStretchable() { return pCurrentProduct != nullptr && pCurrentProduct->IsStretchable(); }

void MvAcProductInterface::Stretch(const AcGePoint3d& from, const AcGePoint3d& to) {
  if (!IsStretchable()) return;
  pCurrentProduct->bodyKey = 0;
  MvSituation& s = pCurrentProduct->situation;
  // The roll: the unsigned angle between the second axis and the reference
  // perpendicular of the first.
  const double roll = s.yAxis.angleTo(s.xAxis.perpVector().normal());
  // The roll has to be taken before the axes are overwritten. Stretching from (0, 0, 0) to (0,
  // 2000, 0) puts the origin at (0, 1000, 0) and sets the length to 2000.
  s.origin = from + (to - from) / 2;
  s.xAxis = to - from;
  s.yAxis = s.xAxis.perpVector().normal();
  s.yAxis.rotateBy(roll, s.xAxis);
  pCurrentProduct->SetLength(from.distanceTo(to));
}

void MvAcProductInterface::SetCoordSystem(AcDbEntity* entity, const MvSituation& situation) {
  const AcGeVector3d x = situation.yAxis.normal();
  // rotateBy turns the vector in place, so a copy is turned. First axis (1, 0, 0) and second axis
  // (0, 1, 0) give the frame X (0, 1, 0), Y (0, 0, 1) and Z (1, 0, 0), which is right-handed.
  const AcGeVector3d y = AcGeVector3d(situation.yAxis).rotateBy(std::numbers::pi / 2, situation.xAxis).normal();
  const AcGeVector3d z = situation.xAxis.normal();
  AcGeMatrix3d frame;
  frame.setCoordSystem(situation.origin, x, y, z);
  entity->transformBy(frame);
}

std::string MvAcProductInterface::HandleToString(const AcDbHandle& handle) {
  // A 64-bit handle has at most 16 hexadecimal digits, which fit with the terminator.
  ACHAR buffer[20] = L"";
  handle.getIntoAsciiBuffer(buffer, 20);
  return ToNarrowString(buffer);
}

bool MvAcProductInterface::ObjectIdOfHandle(AcDbDatabase* database, const std::string& handle, AcDbObjectId& id) {
  if (database == nullptr || handle.empty()) return false;
  return database->getAcDbObjectId(id, false, AcDbHandle(ToWideString(handle).c_str())) == Acad::eOk && !id.isNull();
}
