#pragma once

// The blocks live in their own folder; this name stays for the code that found them here.
#include "game/board/blocks/Block.h"
