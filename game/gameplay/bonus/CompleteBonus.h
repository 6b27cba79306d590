#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/localization/LocalizedText.h"
#include "game/board/content/LevelContent.h"

#include <typeindex>

namespace KMatchThree::Core {

// TODO(issue-28): the end-of-level bonus itself (its one kind turns the moves left into exploding
// power-ups) builds on this base; it stands here as the least the level-complete node drives.
/// The end-of-level bonus: a prototype of the "LevelContent" catalogue that the level-complete node
/// clones, adds to the field and runs pass by pass until it is complete.
class CompleteBonus : public LevelContent {
public:
    /// Set when the player fast-forwards the bonus; the bonus's own routine reads it.
    bool IsSkip = false;
    /// The text shown on the board when the bonus starts.
    Korvane::Localizations::LocalizedText feedback;

    /// Whether the bonus has nothing left to do; true in the base.
    virtual bool IsComplete() const { return true; }
    /// One pass of the bonus; nothing in the base.
    virtual Korvane::Enumerator Logic();

    /// CompleteBonus: bonuses are catalogued as their own kind.
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(CompleteBonus)); }
    /// The level-content keys, then "feedback".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
