#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/localization/ILocalized.h"
#include "framework/serialization/localization/LocalizedText.h"
#include "game/board/content/LevelContent.h"

#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

namespace KMatchThree::Core {

/// The end-of-level bonus: a prototype of the "LevelContent" catalogue that the level-complete node
/// clones, adds to the field and runs pass by pass until it is complete.
class CompleteBonus : public LevelContent, public Korvane::Localizations::ILocalized {
public:
    /// Set when the player fast-forwards the bonus; the bonus's own routine reads it.
    bool IsSkip = false;
    /// The text shown on the board when the bonus starts.
    Korvane::Localizations::LocalizedText feedback;

    /// The keys of the feedback.
    std::vector<std::string> GetLocalizationKeys() const override { return feedback.GetLocalizationKeys(); }
    /// Whether the bonus has nothing left to do; true in the base.
    virtual bool IsComplete() const { return true; }
    /// One pass of the bonus; nothing in the base.
    virtual Korvane::Enumerator Logic();
    /// The moves the bonus may turn into power-ups: the largest that a limitation of the level space
    /// gives for at most max, at least 0.
    std::int32_t GetBonusUnits(std::int32_t max) const;

    /// CompleteBonus: bonuses are catalogued as their own kind.
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(CompleteBonus)); }
    /// The level-content keys, then "feedback".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
