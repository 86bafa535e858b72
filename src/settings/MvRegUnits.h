// The user's units and the installation's country code.
//
// Every value of the product data is held in a root unit (mm, l/s, Pa, "C", m/s, Pa/m,
// l/s/m2, "Pa / sqrt(l/s)", m2); the user picks, per quantity, the unit in which values
// are shown and typed. The choice lives per user in the registry under HKEY_CURRENT_USER
// RegLoc(), is read once at module load (Initialize) and written back only by Save. The
// "measure" unit is also the length unit of the drawing's coordinates.
//
// A unit name that the table does not know is kept and used: its values pass unconverted
// and are formatted without decimals.
//
// Static members only, used on the host's main thread; only the unit table is built
// under a one-time guard.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "settings/MvUnitManager.h"

// The per-quantity short forms: <Q>RootValue, <Q>Value, <Q>ValueString and Set<Q>Unit
// for the quantity named q, each the general operation of the same name for q.
#define MV_REG_UNITS_QUANTITY(Q, q)                                   \
  static double Q##RootValue(double x) { return RootValue(q, x); }    \
  static double Q##Value(double x) { return Value(q, x); }            \
  static std::string Q##ValueString(double x) { return ValueString(q, x); } \
  static void Set##Q##Unit(const char* unit) { SetGroupUnit(groupUnits, q, unit); }

class MvRegUnits {
 public:
  MvRegUnits() = default;
  MvRegUnits(const MvRegUnits&) = default;
  MvRegUnits& operator=(const MvRegUnits&) { return *this; }

  // Quantity name to the user's unit name, in byte-wise order of the quantity names.
  static std::map<std::string, std::string> groupUnits;

  // Fills groupUnits from the registry; a missing, empty or too long value gives the
  // quantity its default unit.
  static void Initialize();
  // Writes every entry of groupUnits to the registry; failures are not reported.
  static void Save();
  static std::string RegLoc();

  // The user's unit of the quantity; empty when the quantity has no entry.
  static std::string Unit(std::string quantity);
  static std::string GetUnitName(std::string quantity) { return Unit(std::move(quantity)); }

  static double Value(std::string quantity, double x);
  static double RootValue(std::string quantity, double x);
  static std::string ValueString(std::string quantity, double x);
  static int NrOfDigits(std::string quantity);
  static void GetUnitNames(std::string quantity, std::vector<std::string>& list);
  // The one unit table; it lives until the process ends.
  static const MvUnitManager& GetUnitManager();

  // The installation's country code: the first line of MainDir\Application.txt, read
  // once; "SE" while none is found. A file without a code is read again on the next
  // call; a missing file is looked for again only when the installation folder changes.
  static std::string GetCountryName();

  MV_REG_UNITS_QUANTITY(Flow, "flow")
  MV_REG_UNITS_QUANTITY(Measure, "measure")
  MV_REG_UNITS_QUANTITY(CuttingMeasure, "cuttingMeasure")
  MV_REG_UNITS_QUANTITY(Pressure, "pressure")
  MV_REG_UNITS_QUANTITY(Temperature, "temperature")
  MV_REG_UNITS_QUANTITY(Velocity, "velocity")
  MV_REG_UNITS_QUANTITY(Friction, "friction")
  MV_REG_UNITS_QUANTITY(Leakage, "leakage")
  MV_REG_UNITS_QUANTITY(Kfactor, "kfactor")
  MV_REG_UNITS_QUANTITY(Surface, "surface")

 private:
  // Inserts (quantity, the registry's value or else the default); an entry already in
  // the map is kept.
  static void AddGroupUnit(std::map<std::string, std::string>& units, std::string quantity, std::string defaultUnit);
  // Sets the quantity's entry, inserting it when missing; nothing is written yet.
  static void SetGroupUnit(std::map<std::string, std::string>& units, std::string quantity, std::string unit);
};

#undef MV_REG_UNITS_QUANTITY
