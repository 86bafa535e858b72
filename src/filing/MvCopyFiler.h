// The in-memory carrier of the typed filer: every write appends a typed item holding a
// copy of the value; every read takes the oldest item and hands its value out when it is
// of the kind asked for (53 otherwise, the item dropped, the target unchanged). Values
// pass through unchanged: doubles bit for bit, texts whole with any bytes they hold.
// There is no sticky status. Used as a local object for one copy (Clone, snapshots).
#pragma once

#include "filing/MvFiler.h"

class MvCopyFiler : public MvFiler {
 public:
  MvCopyFiler() = default;

  MvDef::ErrorStatus ReadString(std::string* value) override;
  MvDef::ErrorStatus WriteString(std::string value) override;
  MvDef::ErrorStatus ReadInt(int* value) override;
  MvDef::ErrorStatus WriteInt(int value) override;
  MvDef::ErrorStatus ReadULong(std::uint32_t* value) override;
  MvDef::ErrorStatus WriteULong(std::uint32_t value) override;
  MvDef::ErrorStatus ReadBoolean(bool* value) override;
  MvDef::ErrorStatus WriteBoolean(bool value) override;
  MvDef::ErrorStatus ReadDouble(double* value) override;
  MvDef::ErrorStatus WriteDouble(double value) override;
  MvDef::ErrorStatus ReadPoint(AcGePoint3d* value) override;
  MvDef::ErrorStatus WritePoint(AcGePoint3d value) override;
  MvDef::ErrorStatus ReadVector(AcGeVector3d* value) override;
  MvDef::ErrorStatus WriteVector(AcGeVector3d value) override;
  MvDef::ErrorStatus ReadSituation(MvSituation* value) override;
  MvDef::ErrorStatus WriteSituation(MvSituation value) override;
  MvDef::ErrorStatus ReadCircDim(MvCircDim* value) override;
  MvDef::ErrorStatus WriteCircDim(MvCircDim value) override;
  MvDef::ErrorStatus ReadRectDim(MvRectDim* value) override;
  MvDef::ErrorStatus WriteRectDim(MvRectDim value) override;
  MvDef::ErrorStatus ReadFlatOvalDim(MvFlatOvalDim* value) override;
  MvDef::ErrorStatus WriteFlatOvalDim(MvFlatOvalDim value) override;

 private:
  template <class Item, class T>
  MvDef::ErrorStatus Put(T value);
  template <class Item, class T>
  MvDef::ErrorStatus Take(T* target);
};
