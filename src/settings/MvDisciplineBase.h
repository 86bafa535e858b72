// The base of the discipline tree: the groups "Ventilation", "Piping" and "Sewer", the
// disciplines inside them and, below each discipline, one class per system type. A
// discipline object holds no state; everything it answers follows from its class, so
// two objects of one class are interchangeable.
//
// Discipline objects are made through the class registry (GetDiscipline,
// GetSystemClass, Make) and belong to whoever asked for them.
#pragma once

#include <cstdint>
#include <vector>

#include "object/MvClassFamily.h"
#include "settings/MvSystemClass.h"

class MvDisciplineBase : public MvObject {
 public:
  MV_DECLARE_CLASS(MvDisciplineBase)

  ~MvDisciplineBase() override = default;

  // Constant texts of the class; empty here.
  virtual const char* queryGroup() const;
  virtual const char* queryDiscipline() const;
  virtual const char* querySystemType() const;
  // The class's system class; eNoSystemClass for a class without a system type.
  virtual MvDef::SystemClass SystemClass() const;
  // Fills the two default values of the discipline and answers whether it has them.
  virtual bool DefaultDisciplineData(double& value1, double& value2) const;
  // A new object of the related class that answers systemClass, owned by the caller; a
  // system-type class searches among its siblings. Null when none answers.
  virtual MvDisciplineBase* GetSystemClass(MvDef::SystemClass systemClass) const;
  virtual bool SupportsMinLength() const;
  virtual bool SupportsLargeAngles() const;
  // The largest supported angle in radians.
  virtual double SupportedLargeAngle() const;
  // Default lengths of circular fittings (diameters in mm). False, with the outputs left
  // as the caller set them, when the discipline gives none.
  virtual bool calcCircBendLength(double angle, double diameter, double& length) const;
  virtual bool calcCircReducer(double diameter1, double diameter2, double angleDegrees, double& length) const;
  virtual bool calcCircTee(double mainDiameter, double branchDiameter, double branchAngle, double& branchLength,
                           double& branchOffset, double& totalLength) const;
  // Appends the allowed bend angles in degrees, ascending, for a size (a diameter in
  // mm); the list is not cleared first. The base allows no angles.
  virtual void GetPossibleAngles(double size, std::vector<double>& angles) const;

  // A new discipline for a registered class name, or for a group or discipline name with
  // an optional system type (null or empty: any). Only discipline classes are ever made,
  // so a stored name cannot construct an arbitrary class. Null when nothing matches or
  // name is null. Owned by the caller.
  static MvDisciplineBase* GetDiscipline(const char* name, const char* systemType);

  // The value of a polynomial in x (and y with two or more variables); the first element
  // is the degree, the second the number of variables, the coefficients follow.
  static double EvaluatePolynomial(double x, double y, const std::vector<double>& polynomial);
};
