#pragma once

// The chips live in their own folder; this name stays for the code that found them here.
#include "game/board/chips/Chip.h"
#include "game/board/chips/SimpleChip.h"
