#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane {
struct TypeInfo;
} // namespace Korvane

namespace KMatchThree::Core {

/// The names of level files. Level IDs and script classes come from catalogues and player
/// preferences, so they are checked before they become part of a path.
class LevelFiles final {
public:
    /// Whether the ID holds only letters, digits, "-" and "_" (the empty ID included).
    static bool IsSafeID(std::string_view id);
    /// The registered level-script class with that full or short name; none for any other name.
    static const Korvane::TypeInfo* FindScriptClass(std::string_view name);
    /// "<folder>/level_<ID>.ks"; none (logged) for an unsafe ID.
    static std::optional<std::string> LevelFile(std::string_view folder, std::string_view id);
};

} // namespace KMatchThree::Core
