#pragma once

#include "framework/ui/pages/UIPanel.h"

/// The backdrop behind a level's board: a panel that the pages show and hide like any other, with
/// nothing of its own to do.
class PuzzleBG : public Korvane::UIPanel {};
