// The typed filer: the one interface through which every persistent class writes
// (OutFields) and reads (InFields) its fields, whatever the carrier (binary file,
// in-memory copy, drawing). A reader calls the same typed operations in the same order
// as the writer.
//
// The base accepts every value and reads nothing. It also carries the version of the
// record being filed, for nested objects that file no version of their own, and a
// first-in first-out queue of typed items that the copy filer uses; the filer owns the
// queued items and frees those left at destruction.
//
// Stored sizes follow the Windows data model: Int is 32-bit signed, ULong 32-bit
// unsigned.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "filing/MvDef.h"
#include "filing/MvFilerItem.h"
#include "filing/MvCircDim.h"
#include "filing/MvFlatOvalDim.h"
#include "filing/MvRectDim.h"
#include "util/MvSituation.h"

// The item kinds a filer carries, as (name, type) pairs: one list for the base's virtual
// operations and for the overrides every carrier declares with MV_FILER_ITEM_OVERRIDES.
#define MV_FILER_VALUE_KINDS(X)                                                         \
  X(String, std::string) X(Int, int) X(ULong, std::uint32_t) X(Boolean, bool) X(Double, double) \
  X(Point, AcGePoint3d) X(Vector, AcGeVector3d) X(Situation, MvSituation)
#define MV_FILER_DIMENSION_KINDS(X) X(CircDim, MvCircDim) X(RectDim, MvRectDim) X(FlatOvalDim, MvFlatOvalDim)
#define MV_FILER_ITEM_KINDS(X) MV_FILER_VALUE_KINDS(X) MV_FILER_DIMENSION_KINDS(X)

#define MV_FILER_OVERRIDE_KIND(Name, Type)                   \
  MvDef::ErrorStatus Read##Name(Type* value) override; \
  MvDef::ErrorStatus Write##Name(Type value) override;
// Declares, in a carrier class, its own ReadX/WriteX of every item kind (of the value
// kinds only, for a carrier whose base files the dimensions).
#define MV_FILER_ITEM_OVERRIDES MV_FILER_ITEM_KINDS(MV_FILER_OVERRIDE_KIND)
#define MV_FILER_VALUE_OVERRIDES MV_FILER_VALUE_KINDS(MV_FILER_OVERRIDE_KIND)

class MvFiler {
 public:
  MvFiler();
  MvFiler(const MvFiler&) = delete;
  MvFiler& operator=(const MvFiler&) = delete;
  virtual ~MvFiler();

  // The typed operations of every item kind; the base's fail with eFilerError.
#define MV_FILER_DECLARE_KIND(Name, Type)            \
  virtual MvDef::ErrorStatus Read##Name(Type* value); \
  virtual MvDef::ErrorStatus Write##Name(Type value);
  MV_FILER_ITEM_KINDS(MV_FILER_DECLARE_KIND)
#undef MV_FILER_DECLARE_KIND

  // File a field by its type alone; each forwards to the typed operation of its kind.
  virtual MvDef::ErrorStatus ReadItem(MvFlatOvalDim* value);
  virtual MvDef::ErrorStatus ReadItem(MvRectDim* value);
  virtual MvDef::ErrorStatus ReadItem(MvCircDim* value);
  virtual MvDef::ErrorStatus ReadItem(MvSituation* value);
  virtual MvDef::ErrorStatus ReadItem(AcGeVector3d* value);
  virtual MvDef::ErrorStatus ReadItem(AcGePoint3d* value);
  virtual MvDef::ErrorStatus ReadItem(double* value);
  virtual MvDef::ErrorStatus ReadItem(bool* value);
  virtual MvDef::ErrorStatus ReadItem(std::uint32_t* value);
  virtual MvDef::ErrorStatus ReadItem(int* value);
  virtual MvDef::ErrorStatus ReadItem(std::string* value);
  virtual MvDef::ErrorStatus WriteItem(MvFlatOvalDim value);
  virtual MvDef::ErrorStatus WriteItem(MvRectDim value);
  virtual MvDef::ErrorStatus WriteItem(MvCircDim value);
  virtual MvDef::ErrorStatus WriteItem(MvSituation value);
  virtual MvDef::ErrorStatus WriteItem(AcGeVector3d value);
  virtual MvDef::ErrorStatus WriteItem(AcGePoint3d value);
  virtual MvDef::ErrorStatus WriteItem(double value);
  virtual MvDef::ErrorStatus WriteItem(bool value);
  virtual MvDef::ErrorStatus WriteItem(std::uint32_t value);
  virtual MvDef::ErrorStatus WriteItem(int value);
  virtual MvDef::ErrorStatus WriteItem(std::string value);
  // A literal text is a String: without this it would convert to bool.
  MvDef::ErrorStatus WriteItem(const char* value) { return WriteString(value ? value : ""); }

  int GetVersion() const { return version; }
  void SetVersion(int recordVersion) { version = recordVersion; }

  // Appends item (may be null) at the back of the queue; the filer owns it. Always 0.
  MvDef::ErrorStatus PushItem(MvFilerItem* item);
  // Hands the front item to the caller, who owns it; 53 and a null item when the queue
  // is empty or the front entry is null.
  MvDef::ErrorStatus PopItem(MvFilerItem** item);

 private:
  std::deque<std::unique_ptr<MvFilerItem>> items;
  int version = 0;
};
