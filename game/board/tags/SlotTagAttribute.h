#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <optional>
#include <typeindex>

namespace KMatchThree::Core {

/// The look of a kind of slot content in slot tables and editors: symbol and background colours,
/// given as console colours, and a priority.
class SlotTagAttribute {
public:
    /// The sixteen console colours.
    enum class ConsoleColor : std::int32_t {
        Black,
        DarkBlue,
        DarkGreen,
        DarkCyan,
        DarkRed,
        DarkMagenta,
        DarkYellow,
        Gray,
        DarkGray,
        Blue,
        Green,
        Cyan,
        Red,
        Magenta,
        Yellow,
        White,
    };

    /// The attribute of the colours and priority.
    SlotTagAttribute(ConsoleColor symbol, ConsoleColor background, std::int32_t priority);

    /// The colour of a console colour; clear for a value outside the sixteen.
    static Engine::Color Convert(ConsoleColor value);
    /// Gives the class the attribute (a later registration replaces it).
    static void Register(std::type_index type, const SlotTagAttribute& attribute);
    /// The class's own attribute; none when it has none.
    static std::optional<SlotTagAttribute> Get(std::type_index type);
    /// Forgets every attribute.
    static void Clear();

    /// The symbol colour.
    Engine::Color GetSymbolColor() const { return color; }
    /// The background colour.
    Engine::Color GetBackgroundColor() const { return background; }

    /// The priority of showing it.
    std::int32_t priority = 0;
    /// The symbol colour.
    Engine::Color color;
    /// The background colour.
    Engine::Color background;
};

} // namespace KMatchThree::Core
