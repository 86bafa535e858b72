// One straight piece of a product's centre line, as MvSubSectionCreator splits it: two
// ends in world coordinates, the pieces that touch it, the product it was cut from, a
// copy of the cross-section it carries and the values that the pressure and sound
// calculation of the suite's other modules keep per piece.
//
// Ownership: a sub-section owns its dimension only. neighbours, predecessors and product
// point at objects owned elsewhere: the other sub-sections of the same result (so a
// result is deleted as a whole) and the product that was split. Copying is deleted,
// since a copy would share the owned dimension.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "calc/MvSoundArray.h"
#include "outline/MvSubSectionEnd.h"

class MvDimension;
class MvJoint;
class MvProduct;

class MvSubSection {
 public:
  // The block the calculation fills and reads. Nothing in this module reads it; every
  // new sub-section starts with these values.
  struct Calculation {
    // Start of the running minima: above any real value, so that the first value the
    // calculation compares replaces it.
    static constexpr double kNoMinimum = 99999999999.0;

    // The sound spectra of a piece, by their place in spectra.
    enum Spectrum {
      kGenerated,       // flow noise the piece makes itself
      kAttenuation,     // what the piece takes away
      kEndReflection,   // lost at an open end
      kBranchDivision,  // lost where the flow divides
      kBreakOut,        // radiated through the duct wall
      kBreakIn,         // taken in through the duct wall
      kInlet,           // arriving at the piece
      kOutlet,          // leaving the piece
      kRegenerated,     // made at fittings downstream of the piece
      kRoom,            // reaching the room behind a terminal
      kTotal,           // the energetic sum at the piece's outlet
      kSpectrumCount
    };

    double flow = 0.0;                 // through the piece
    double velocity = 0.0;             // mean, in the cross-section
    double pressureDrop = 0.0;         // across the piece
    double totalPressure = 0.0;        // from the entry to the end of the piece
    double lowestPressure = kNoMinimum;   // least available pressure over the paths through the piece
    double lowestSoundMargin = kNoMinimum;  // least margin to the sound limit downstream
    double flowShare = 1.0;            // part of the entry flow that passes the piece
    std::int32_t pathNumber = 0;       // the path of the calculation the piece belongs to
    std::int32_t passCount = 0;        // passes of the calculation over the piece
    double length = 0.0;               // of the centre line, as the calculation measures it
    std::array<MvSoundArray, kSpectrumCount> spectra{};
    std::vector<double> pathValues;    // per path, the calculation's own figures
    bool calculated = false;
    bool visited = false;
  };

  // The cross-section of a circular, rectangular or flat-oval joint (none for another
  // kind) and the joint's hard flag.
  explicit MvSubSection(const MvJoint& joint);
  // The cross-section and hard flag of other (not null); everything else starts fresh.
  explicit MvSubSection(const MvSubSection* other);
  // Takes dimension over (may be null); not hard.
  explicit MvSubSection(std::unique_ptr<MvDimension> dimension);
  MvSubSection(const MvSubSection&) = delete;
  MvSubSection& operator=(const MvSubSection&) = delete;
  virtual ~MvSubSection();

  // A copy of a circular, rectangular or flat-oval cross-section; null for any other kind
  // and for null.
  static std::unique_ptr<MvDimension> CopyDimension(const MvDimension* dimension);

  // Appends unless already a neighbour; false when it was.
  bool AddNeighbour(MvSubSection* other);
  // A piece has one predecessor, except on a terminal that serves several systems.
  // False when other is one already or the one place is taken.
  bool AddPredecessor(MvSubSection* other);
  bool HasPredecessor(const MvSubSection* other) const;
  MvSubSection* GetFirstPredecessor() const;
  // The point metres * 1000 (drawing millimetres) along the piece, from the end that
  // touches the first predecessor (within the host's point tolerance), else from the
  // first end.
  AcGePoint3d GetPointAtDistance(double metres) const;
  // The first neighbour other than passedOver whose order is below this one's, else the
  // first whose order is not above it; null when none.
  MvSubSection* FindLowerNeighbour(const MvSubSection* passedOver) const;
  // end gets 0 when the first end is at the joint, else 1 when the second is; false,
  // end untouched, when neither.
  bool GetEndOfJoint(int jointIndex, int& end) const;

  MvDimension* GetDimension() const { return dimension.get(); }
  bool IsHard() const { return hard; }
  bool IsTerminalPath() const { return terminalPath; }
  void SetTerminalPath(bool value) { terminalPath = value; }
  // The order of the piece along the calculation's path.
  double GetOrder() const { return order; }
  void SetOrder(double value) { order = value; }
  double GetFlow() const { return calculation.flow; }
  double GetPressureDrop() const { return calculation.pressureDrop; }

  MvSubSectionEnd firstEnd;
  MvSubSectionEnd secondEnd;
  // The pieces that touch this one (MvSubSectionCreator::ConnectSubSections).
  std::vector<MvSubSection*> neighbours;
  // The product that was split; null until the creator hands the piece over.
  MvProduct* product = nullptr;
  Calculation calculation;

 private:
  MvSubSection(std::unique_ptr<MvDimension> dimension, bool hard);

  double order = 0.0;
  std::vector<MvSubSection*> predecessors;
  std::unique_ptr<MvDimension> dimension;
  // The joint's own hard flag: the piece runs from an end of the product's own shape.
  bool hard = false;
  // The piece from the entry joint to the position of a terminal.
  bool terminalPath = false;
};
