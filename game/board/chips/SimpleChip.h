#pragma once

// The plain chip lives with the other chip kinds; this name stays for the code that found it here.
#include "game/board/kinds/SimpleChip.h"
