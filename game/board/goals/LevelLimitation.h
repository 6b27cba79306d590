#pragma once

#include "game/board/content/LevelExtension.h"

#include <cstdint>
#include <typeindex>

namespace KMatchThree::Core {

/// A limitation of a level (the move limit): a level-script extension that lives in the level
/// space's context and tells the turn pipeline whether another move is allowed.
class LevelLimitation : public LevelScriptExtension {
public:
    /// Whether the limitation allows another move; true in the base.
    virtual bool AllowToMove() const { return true; }
    /// The moves the end-of-level bonus may convert, at most max; none in the base.
    virtual std::int32_t GetUnits(std::int32_t) const { return 0; }
    /// Told of every counted move, the player's and the end-of-level bonus's; nothing in the base.
    virtual void OnBonusCreated() {}
    /// LevelLimitation: limitations are catalogued as their own kind.
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(LevelLimitation)); }
};

} // namespace KMatchThree::Core
