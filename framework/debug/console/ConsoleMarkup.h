#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Console {

/// The rich-text styles of the debug console's lines, shared by every layer that prints into it.
class ConsoleMarkup {
public:
    /// The text wrapped in colour ("<color=#RRGGBBAA>"), bold and italic markup, colour outermost.
    static std::string ColorizeText(std::string_view text, std::optional<Engine::Color> color = std::nullopt,
                                    bool bold = false, bool italic = false);
    /// Red italics.
    static std::string Error(std::string_view text);
    /// Green bold.
    static std::string Success(std::string_view text);
    /// Cyan.
    static std::string Alias(std::string_view text);
    /// Yellow italics.
    static std::string Warning(std::string_view text);
};

} // namespace Korvane::Console
