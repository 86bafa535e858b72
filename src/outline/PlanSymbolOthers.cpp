// The symbol families not drawn yet answer that no class of theirs matched.
#include "outline/PlanSymbol.h"

bool DrawRadiatorOrVaneSymbol(const PlanSymbol&) { return false; }
bool DrawHatchedSymbol(const PlanSymbol&, bool) { return false; }
bool DrawFlexSymbol(const PlanSymbol&) { return false; }
