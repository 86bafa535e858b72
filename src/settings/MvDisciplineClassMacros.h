// The two kinds of leaf in the discipline tree, written once: a discipline-level class
// names its discipline; a system-type class below it names its system type and class.
// Each pairs with MV_DEFINE_CLASS(X, "X", "BASE") in the branch's source.
#pragma once

#include "object/MvClassFamily.h"

#define MV_DISCIPLINE_CLASS(X, BASE, DISCIPLINE)                       \
  class X : public BASE {                                              \
   public:                                                             \
    MV_DECLARE_CLASS(X)                                                \
    const char* queryDiscipline() const override { return DISCIPLINE; } \
  };

#define MV_SYSTEM_TYPE_CLASS(X, BASE, SYSTEM_TYPE, SYSTEM_CLASS)                     \
  class X : public BASE {                                                            \
   public:                                                                           \
    MV_DECLARE_CLASS(X)                                                              \
    const char* querySystemType() const override { return SYSTEM_TYPE; }             \
    MvDef::SystemClass SystemClass() const override { return MvDef::SYSTEM_CLASS; } \
  };
