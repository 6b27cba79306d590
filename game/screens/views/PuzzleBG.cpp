#include "game/screens/views/PuzzleBG.h"
