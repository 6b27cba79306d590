/*
 * Keeps a process-wide table from content type to its display colours and priority, and turns
 * console colours into engine colours. The constructor converts both colours at once, so the table
 * holds ready values. Register writes an entry, Get hands out a copy, and Clear empties the table.
 */
#include "game/board/tags/SlotTagAttribute.h"

#include <map>

namespace KMatchThree::Core {
namespace {

std::map<std::type_index, SlotTagAttribute>& Attributes() {
    // Built on the first call, so a registration made during static initialisation already finds
    // the table.
    static std::map<std::type_index, SlotTagAttribute> attributes;
    return attributes;
}

} // namespace

SlotTagAttribute::SlotTagAttribute(ConsoleColor symbol, ConsoleColor backgroundColor, std::int32_t order)
    : priority(order), color(Convert(symbol)), background(Convert(backgroundColor)) {}

Engine::Color SlotTagAttribute::Convert(ConsoleColor value) {
    switch (value) {
    case ConsoleColor::Black:
        return {0, 0, 0, 1};
    case ConsoleColor::DarkBlue:
        return {0, 0, 0.5f, 1};
    case ConsoleColor::DarkGreen:
        return {0, 0.5f, 0, 1};
    case ConsoleColor::DarkCyan:
        return {0, 0.5f, 0.5f, 1};
    case ConsoleColor::DarkRed:
        return {0.5f, 0, 0, 1};
    case ConsoleColor::DarkMagenta:
        return {0.5f, 0, 0.5f, 1};
    case ConsoleColor::DarkYellow:
        return {0.5f, 0.46f, 0.008f, 1};
    case ConsoleColor::Gray:
        return {0.5f, 0.5f, 0.5f, 1};
    case ConsoleColor::DarkGray:
        return {0.25f, 0.25f, 0.25f, 1};
    case ConsoleColor::Blue:
        return {0, 0, 1, 1};
    case ConsoleColor::Green:
        return {0, 1, 0, 1};
    case ConsoleColor::Cyan:
        return {0, 1, 1, 1};
    case ConsoleColor::Red:
        return {1, 0, 0, 1};
    case ConsoleColor::Magenta:
        return {1, 0, 1, 1};
    case ConsoleColor::Yellow:
        return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    case ConsoleColor::White:
        return {1, 1, 1, 1};
    }
    // Reached by a value cast from outside the enumeration; alpha 0 sets it apart from Black,
    // whose alpha is 1.
    return {0, 0, 0, 0};
}

void SlotTagAttribute::Register(std::type_index type, const SlotTagAttribute& attribute) {
    // The class has no default constructor, so indexing the map would not compile.
    Attributes().insert_or_assign(type, attribute);
}

std::optional<SlotTagAttribute> SlotTagAttribute::Get(std::type_index type) {
    // The lookup is by the exact type: an attribute registered for a base class is not found for a
    // derived one.
    const auto found = Attributes().find(type);
    if (found == Attributes().end()) return std::nullopt;
    return found->second;
}

void SlotTagAttribute::Clear() { Attributes().clear(); }

} // namespace KMatchThree::Core
