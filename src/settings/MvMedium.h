// A named medium (the fluid of a system) with its density and kinematic viscosity by
// temperature. No concrete medium exists yet: the base answers every query with false.
#pragma once

#include <string>

class MvMedium {
 public:
  MvMedium() = default;
  explicit MvMedium(std::string mediumName) : name(std::move(mediumName)) {}
  MvMedium(const MvMedium&) = default;
  MvMedium& operator=(const MvMedium&) = default;
  virtual ~MvMedium() = default;

  // True with the density at the temperature; false leaves density untouched.
  virtual bool GetDensity(double temperature, double& density) const;
  // True with the kinematic viscosity at the temperature; false leaves it untouched.
  virtual bool GetKinematicViscosity(double temperature, double& viscosity) const;

  const std::string& GetName() const { return name; }

 private:
  std::string name;
};
