#pragma once

#include "game/board/content/LevelExtension.h"
#include "game/board/goals/IFailReason.h"

#include <string>
#include <typeindex>

namespace KMatchThree::Core {

/// A goal of a level: a level extension that lives in the field's context and tells the turn
/// pipeline whether the level is won or can no longer be won.
class LevelGoal : public LevelExtension, public IFailReason {
public:
    /// Whether the goal is reached; false in the base.
    virtual bool IsComplete() const { return false; }
    /// Whether the goal can no longer be reached; false in the base.
    virtual bool IsFailed() const { return false; }
    /// The goal's fail reason while it has failed or is not complete, else empty.
    std::string GetFailReason() const override;
    /// LevelGoal: goals are catalogued and stacked as their own kind.
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(LevelGoal)); }

    /// The text shown when the level fails on this goal; empty in the base.
    std::string failReason;
};

} // namespace KMatchThree::Core
