// The proportions table: the fixed numbers that product classes use for default and
// minimum lengths, collar and flange sizes and geometry limits, and the minimum lengths
// of circular straights by diameter.
//
// The table keeps one master copy in millimetres and derives from it the values the
// product classes read (Values()): millimetres until a catalogue has been read, the
// user's measure unit afterwards, each converted once from the master. The catalogue
// file carries part of the master (three blocks, see the Read/Write operations) and is
// written from the master itself, so reading an older file, reading twice or writing
// never converts a value twice or lets it drift.
//
// One instance serves the module (Instance); catalogues and tools may fill their own.
#pragma once

#include <map>
#include <span>
#include <string>

#include "catalogue/MvProportionValues.h"

class MvCatalogueReader;
class MvFiler;

class MvProportions {
 public:
  // Defaults for the installation's country.
  MvProportions();
  // Defaults for the given country code ("DK": no straight part in rectangular bends;
  // "IT": longer flat-oval connectors; "US": the minimum-length rules of its series).
  explicit MvProportions(std::string country);
  MvProportions(const MvProportions&) = default;
  MvProportions& operator=(const MvProportions&) = default;
  MvProportions(MvProportions&&) = default;
  MvProportions& operator=(MvProportions&&) = default;

  // One value the catalogue file carries: its name in readable catalogues and its
  // member.
  struct FiledValue {
    const char* name;
    double MvProportionValues::*member;
  };
  // The 21 filed values in file order (the first block 9, the second 8, the third 4).
  static std::span<const FiledValue> FiledValues();

  // The one process-wide table, made at first use (by the module's load) and unmade when
  // the module leaves the process.
  static MvProportions& Instance();

  // The values in the unit the product classes work in (see the header comment).
  const MvProportionValues& Values() const { return current; }
  // The master copy, in millimetres.
  const MvProportionValues& Millimetres() const { return millimetres; }
  // Replaces the master (millimetres) and derives the working values from it.
  void SetMillimetres(const MvProportionValues& values);
  // Sets the flange limit from a value in the working unit (the project file keeps it).
  void SetFoFlangeLimit(double value);
  // True once a catalogue has been read: the working values are in the user's unit.
  bool InUserUnit() const { return userUnit; }

  // Diameter -> minimum length of a circular straight; used as stored, never converted.
  const std::map<double, double>& CircMinLengths() const { return circMinLengths; }
  void SetCircMinLengths(std::map<double, double> lengths) { circMinLengths = std::move(lengths); }

  // Sets every value that the catalogue does not file back to its default.
  void InitializeNonfiled();

  // The minimum length of a circular straight of that diameter in that series: the
  // table value of the smallest diameter at or above it (the largest when it is above
  // all, 10 for an empty table), with the rules of the "US" series.
  double GetCircMinLength(double diameter, std::string series) const;

  // The three blocks of the catalogue file. Each read takes its block whole or not at
  // all (false, the reader then holds the failure); the first block also replaces the
  // minimum-length table (a repeated diameter keeps its first length).
  bool ReadFirstBlock(MvCatalogueReader& reader);
  bool ReadSecondBlock(MvCatalogueReader& reader);
  bool ReadThirdBlock(MvCatalogueReader& reader);
  void WriteFirstBlock(MvFiler* filer) const;
  void WriteSecondBlock(MvFiler* filer) const;
  void WriteThirdBlock(MvFiler* filer) const;
  // Ends a complete catalogue read: the unfiled values go back to their defaults and
  // every working value becomes the master's value in the user's measure unit.
  void CompleteCatalogueRead();

 private:
  // Reads one block of filed values and takes it only when read whole.
  bool ReadBlockWhole(MvCatalogueReader& reader, std::span<const FiledValue> block);
  // Recomputes the working values from the master.
  void Derive();

  std::string country;
  MvProportionValues millimetres;
  MvProportionValues current;
  std::map<double, double> circMinLengths;
  bool userUnit = false;
};
