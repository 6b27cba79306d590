#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Korvane::Analytics {

/// One named event parameter; the value travels as its text form.
struct Segment {
    std::string ID;
    std::string value;

    /// A parameter of that name carrying the text of the value.
    template <class T> static Segment New(std::string_view id, const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return Segment{std::string(id), std::string(std::string_view(value))};
        } else {
            std::ostringstream text;
            text.imbue(std::locale::classic());
            text << value;
            return Segment{std::string(id), text.str()};
        }
    }
    bool operator==(const Segment&) const = default;
};

} // namespace Korvane::Analytics
