#pragma once

#include <functional>
#include <memory>

namespace KMatchThree {

class Field;

/// How the field reaches the in-level boosters, which live in the gameplay library above the board:
/// the gameplay installs the hooks when it registers; without them the field offers no boosters.
class FieldBoosterHooks {
public:
    /// Fills the booster bars for the field once it has moved in.
    static void FillBoosterLists(const std::shared_ptr<Field>& field);
    /// Empties the booster bars when the field hides or leaves its space.
    static void ClearBoosterLists();
    /// Installs both (empty ones do nothing).
    static void Install(std::function<void(const std::shared_ptr<Field>&)> fill, std::function<void()> clear);
};

} // namespace KMatchThree
