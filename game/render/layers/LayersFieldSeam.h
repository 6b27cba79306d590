#pragma once

#include "framework/core/routines/Enumerator.h"

#include <memory>

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

/// What the layers controller needs of a running board beyond what the field offers today.
// TODO(issue-21): becomes the field's own Field::RefreshPositionSmooth (the refit into the screen
// area over the given time) once the field fits its board.
class LayersFieldSeam {
public:
    /// The board refitted into its screen area; without fitting areas there is nothing to wait for.
    static Korvane::Enumerator RefreshPositionSmooth(std::shared_ptr<Field> field, float seconds);
};

} // namespace KMatchThree::Core
