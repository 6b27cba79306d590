#pragma once

#include "engine/scene/GameObject.h"

#include <memory>

/// A screen with every widget of the UI toolkit on the game's own sprites: buttons, toggles, a
/// slider, input fields, a dropdown, a scroll list, icons, filled and tiled images and rich text.
/// It reads the sprite sheets from the build's content folder and fits any portrait screen.
std::shared_ptr<Engine::GameObject> BuildWidgetScreen();
