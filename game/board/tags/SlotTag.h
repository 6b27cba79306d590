#pragma once

#include "game/board/pieces/SlotModifier.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KMatchThree::Core {

class Slot;

/// A modifier that marks its slot with text tags, so level-script nodes can address the slot.
class SlotTag : public SlotModifier {
public:
    /// The characters that separate tags in a tags text.
    static constexpr std::array<char, 2> tagSeparators = {';', ','};

    /// The tags; none until a tags variable was applied.
    std::optional<std::vector<std::string>> tags;

    /// Whether the tags hold the text exactly (case and spaces count).
    bool HasTag(std::string_view tag) const;
    /// Whether any tag modifier of the slot holds the tag, wherever it lies in the modifier stack.
    static bool SlotHasTag(const Slot& slot, std::string_view tag);
    /// The tags text split at every separator, each part trimmed; empty parts stay.
    static std::vector<std::string> Split(std::string_view text);

    /// The slot-content variables, then the tags.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// Applies the slot-content variables, then a tags variable.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
};

} // namespace KMatchThree::Core
