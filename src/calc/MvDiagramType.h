// The kinds of performance diagram. Owners file the kind ahead of a diagram record so
// that a diagram of the right class exists before it is read.
#pragma once

#include <cstdint>

namespace MvDef {

enum DiagramType : std::int32_t {
  eStandardDiagram = 0,
  eGrillDiagram = 1,
  eDiagram = 2,  // the plain diagram
  eSoundPointDiagram = 3,
};

}  // namespace MvDef
