// The whole modeler in one include.
#pragma once

#include "modeler/Body.h"
