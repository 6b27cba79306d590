/*
 * Marks a slot with text tags and answers whether a slot carries one. SetupVariable takes the text
 * of a tags variable, Split cuts it into trimmed parts, and HasTag compares those parts exactly;
 * SlotHasTag asks this of the tag modifiers found on a slot.
 */
#include "game/board/tags/SlotTag.h"

#include "game/board/slots/Slot.h"
#include "game/board/tags/TagsVariable.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string Trimmed(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

} // namespace

bool SlotTag::HasTag(std::string_view tag) const {
    // Until a tags variable was applied there is no list, and the answer is false.
    return tags && std::find(tags->begin(), tags->end(), tag) != tags->end();
}

bool SlotTag::SlotHasTag(const Slot& slot, std::string_view tag) {
    const auto modifiers = slot.GetContents<SlotTag>();
    return std::any_of(modifiers.begin(), modifiers.end(), [&](const auto& modifier) { return modifier->HasTag(tag); });
}

std::vector<std::string> SlotTag::Split(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The index runs one step past the last character, so the end of the text closes the last
    // part: "a; b," gives "a", "b" and "", and an empty text gives one empty part.
    for (std::size_t index = 0; index <= text.size(); ++index) {
        const bool separator = index < text.size() && std::find(tagSeparators.begin(), tagSeparators.end(),
                                                                text[index]) != tagSeparators.end();
        if (index == text.size() || separator) {
            parts.push_back(Trimmed(text.substr(start, index - start)));
            start = index + 1;
        }
    }
    return parts;
}

std::vector<std::type_index> SlotTag::GetVariblesTypes() const {
    auto types = SlotModifier::GetVariblesTypes();
    types.emplace_back(typeid(TagsVariable));
    return types;
}

void SlotTag::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    SlotModifier::SetupVariable(variable);
    // A variable of another kind leaves the tags alone; a tags variable replaces the whole list.
    if (const auto* tagged = dynamic_cast<const TagsVariable*>(&variable)) tags = Split(tagged->tags);
}

} // namespace KMatchThree::Core
