#pragma once

// The generators live in their own folder; this name stays for the code that found them here.
#include "game/board/generators/ChipGenerator.h"
