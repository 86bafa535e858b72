// The piping switch: whether the pipework side of the system is offered. False when the
// module is loaded, and no operation of the module sets it; the country material lists
// leave out the pipe materials while it is false.
#pragma once

extern bool MvPipingSwitch;
