#pragma once

#include "framework/core/values/Int2.h"

#include <memory>
#include <string>
#include <vector>

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

/// The board pictures that several pieces draw into together, one per asset name and board: the
/// outline of the see-through top layers and the shapes of the layout blocks. Each is made from its
/// template under the board's root the first time a piece asks for it, and goes with the board.
class SharedBoardRenderers {
public:
    /// Installs the see-through layers' renderer maker and the layout blocks' hook.
    static void Install();
    /// Adds the coordinates to the board's layout shape of that name, making it from the template
    /// of the name (an object with a board background renderer) when the board has none yet; false
    /// when no such template exists.
    static bool AddLayoutPoints(const std::shared_ptr<Field>& field, const std::string& name,
                                const std::vector<Korvane::Utilities::int2>& points);
};

} // namespace KMatchThree::Core
