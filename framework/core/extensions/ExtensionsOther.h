#pragma once

#include <type_traits>

namespace Korvane::Extensions {

/// Operations over flag enumerations.
class ExtensionsOther {
public:
    /// True when the two flag values share a flag.
    template <class Flags>
    requires std::is_enum_v<Flags>
    static bool OverlapFlag(Flags value, Flags mask) { return (Bits(value) & Bits(mask)) != 0; }
    /// The value with the mask's flags added.
    template <class Flags>
    requires std::is_enum_v<Flags>
    static Flags With(Flags value, Flags mask) { return static_cast<Flags>(Bits(value) | Bits(mask)); }
    /// The value with the mask's flags removed.
    template <class Flags>
    requires std::is_enum_v<Flags>
    static Flags Without(Flags value, Flags mask) { return static_cast<Flags>(Bits(value) & ~Bits(mask)); }

private:
    template <class Flags> static auto Bits(Flags value) {
        return static_cast<std::make_unsigned_t<std::underlying_type_t<Flags>>>(value);
    }
};

} // namespace Korvane::Extensions
