#pragma once

#include "game/board/content/LevelContent.h"

namespace KMatchThree::Core {

/// The base of the content records in a field design's extensions: limiters, random-content
/// generators, gravity, walls, goals, field booster sets.
class LevelExtension : public LevelContent {
public:
    /// Whether a design may hold only one of the class; true unless a subclass says otherwise.
    virtual bool IsUnique() const { return isUnique; }
    /// LevelExtension.
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(LevelExtension)); }

protected:
    bool isUnique = true;
};

/// The base of level extensions that work on the slots of the built board (gravity, walls).
class LevelSlotExtension : public LevelExtension {};

/// The base of the content records in a level script's extensions: the move limitation, level
/// booster sets. It enters the level space, not a field.
class LevelScriptExtension : public LevelContent {
public:
    /// Whether a script may hold only one of the class; true unless a subclass says otherwise.
    virtual bool IsUnique() const { return isUnique; }
    /// LevelExtension, the same kind as a level extension's.
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(LevelExtension)); }

protected:
    bool isUnique = true;
};

} // namespace KMatchThree::Core
