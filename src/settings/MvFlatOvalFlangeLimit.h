// Where the flat-oval flange limit that the project file carries is kept. The limit is the
// catalogue's proportions' (MvProportionsFlangeLimit keeps it there) and the module installs
// that keeper at load: a file that carries a limit hands it to the keeper, and an older
// file gives the settings the kept one. While none is installed the limit lives in the
// project settings alone: a limit read goes nowhere else and an older file gives 0.
#pragma once

class MvFlatOvalFlangeLimit {
 public:
  virtual ~MvFlatOvalFlangeLimit() = default;

  // The kept limit, in the working unit.
  virtual double Limit() const = 0;
  // Keeps the limit a project file carried, in the working unit.
  virtual void SetLimit(double limit) const = 0;

  // The installed keeper (not owned: it lives as long as the module), or null.
  static const MvFlatOvalFlangeLimit* installed;
};
