// The floors of the building in one drawing, by name (byte-wise, case-sensitive order),
// and the drawing's datum level. Part of the drawing settings and filed with them.
//
// Floors are shared records: a copy of a model (construction or assignment) refers to
// the same floors, so a change made to a floor through one model shows through the
// other; a floor lives as long as some model refers to it. The MvFloor pointers handed
// out belong to the model (and its copies) and stay valid while the floor is in one.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "filing/MvDef.h"
#include "object/MvClassFamily.h"
#include "settings/MvFloor.h"

class MvFloorModel : public MvObject {
 public:
  MV_DECLARE_CLASS(MvFloorModel)

  static constexpr int kVersion = 600;
  // The first record versions that hold the floor number and second text, the floor
  // flag, and the datum level.
  static constexpr int kFloorNumberVersion = 9;
  static constexpr int kFloorFlagVersion = 14;
  static constexpr int kDatumLevelVersion = 18;

  // The floor of that name; a missing one is created as a default floor and entered.
  // Never null.
  MvFloor* GetFloor(std::string name);
  // The floor of that name, or null.
  MvFloor* FindFloor(std::string name) const;
  // The floor whose name comes first in byte order, or null for an empty model.
  MvFloor* GetDefaultFloor() const;
  // Appends the floor names in byte order (the list is not cleared first).
  void GetFloorNames(std::list<std::string>& names) const;
  // Takes the floor out of this model; other models sharing it keep it.
  void RemoveFloor(std::string name);

  std::int32_t GetDatumLevel() const { return datumLevel; }
  void SetDatumLevel(std::int32_t level) { datumLevel = level; }

  // A record of a newer version, or one that fails part-way, leaves the model as it
  // was. Reading a version-18 record whose datum level is 18 through the host-drawing
  // adapter sets the adapter's legacy flag: such drawings wrote the projection record
  // that follows without its version.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // InFields with its outcome: 301 for a newer record, 53 for one that fails part-way.
  MvDef::ErrorStatus ReadRecord(MvFiler* filer);

 private:
  using Floors = std::map<std::string, std::shared_ptr<MvFloor>>;

  // Reads one floor entry into floors (a name met twice describes one floor: the later
  // entry's fields win, and the first value of each value name wins). False when an
  // item cannot be read.
  static bool ReadFloorEntry(MvFiler* filer, int version, Floors& floors);

  Floors floors;
  std::int32_t datumLevel = 0;
};
