// A narrowed pressure range of a flow-controlling product: for one flow a lower and an
// upper pressure, carried to other flows along the exponents of the diagram's open and
// closed curves. The product that holds one owns it and files it inside its own record.
#pragma once

#include <cstdint>

class MvFiler;

class MvRestriction {
 public:
  // The record version this class writes and the newest it reads.
  static constexpr std::int32_t kVersion = 1;

  MvRestriction() = default;
  MvRestriction(const MvRestriction&) = default;
  MvRestriction& operator=(const MvRestriction&) = default;
  virtual ~MvRestriction() = default;

  // Reads a restriction record. 0, with the values left as they were, for a record of a
  // newer version or one that cannot be read whole; the owner must then refuse its own
  // record, since the bytes after a refused restriction are not where it expects them.
  // 1 otherwise.
  virtual int InFields(MvFiler* filer);
  // Writes the record: the version, then the six values. 1, or 0 when a write failed.
  virtual int OutFields(MvFiler* filer) const;

  // The lower law through (flow, minPressure) with the open curve's exponent, the upper
  // law through (flow, maxPressure) with the closed curve's exponent. A flow of 0 with a
  // positive exponent gives infinite coefficients; callers pass the working flow.
  void SetData(double flow, double minPressure, double maxPressure, double openK, double openN,
               double closedK, double closedN);
  double MinPressure(double flow) const;
  double MaxPressure(double flow) const;

  std::int32_t GetVersion() const { return version; }
  double GetOpenK() const { return openK; }
  double GetClosedK() const { return closedK; }
  double GetOpenN() const { return openN; }
  double GetClosedN() const { return closedN; }

 private:
  std::int32_t version = kVersion;
  double minCoefficient = 0.0;
  double maxCoefficient = 0.0;
  // The laws of the diagram's curves when the restriction was set; the k values are
  // only filed.
  double openK = 0.0;
  double closedK = 0.0;
  double openN = 0.0;
  double closedN = 0.0;
};
