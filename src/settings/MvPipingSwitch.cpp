/*
 * Holds the one definition of the flag, which starts out false.
 */
#include "settings/MvPipingSwitch.h"

bool MvPipingSwitch = false;
