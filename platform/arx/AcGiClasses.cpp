// The run-time classes of the graphics interfaces: the host's drawing contexts are
// typed objects, so that a drawable can ask what it is drawn into.
#include "arx/AcGiContext.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcGiCommonDraw, AcRxObject, nullptr, nullptr)
ACRX_DEFINE_BUILTIN_MEMBERS(AcGiWorldDraw, AcGiCommonDraw, nullptr, nullptr)
ACRX_DEFINE_BUILTIN_MEMBERS(AcGiGeometry, AcRxObject, nullptr, nullptr)
ACRX_DEFINE_BUILTIN_MEMBERS(AcGiWorldGeometry, AcGiGeometry, nullptr, nullptr)
ACRX_DEFINE_BUILTIN_MEMBERS(AcGiSubEntityTraits, AcRxObject, nullptr, nullptr)
ACRX_DEFINE_BUILTIN_MEMBERS(AcGiContext, AcRxObject, nullptr, nullptr)
