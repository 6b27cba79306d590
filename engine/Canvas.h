#pragma once

#include "engine/Component.h"

namespace Engine {

/// The root of a tree of UI elements: its rectangle transform spans the space that the elements
/// below it are laid out in.
class Canvas : public Behaviour {
public:
    Canvas() : Behaviour(false) {}
};

} // namespace Engine
