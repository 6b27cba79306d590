/*
 * Formats a remaining time as clock text, wrapping the hours at 24.
 */
#include "game/screens/views/CountdownText.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace KMatchThree::Screens {

std::string CountdownText::Clock(Korvane::TimeSpan remaining) {
    // The cast drops fractions, so 0.9 seconds left already reads "00:00:00".
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    if (seconds <= 0) return "00:00:00";
    char text[16];
    // 90061 seconds are 25 hours, 1 minute and 1 second, and read "01:01:01".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

} // namespace KMatchThree::Screens
