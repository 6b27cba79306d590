#pragma once

#include <cstdint>

namespace Korvane::Serialization {

/// Flags of a catalogue element.
enum class StorageElementFlags : std::int32_t {
    None = 0,
    DefaultElement = 2, ///< the element GetDefault prefers
    WorkInProgress = 4, ///< kept in every build kind
    DebugOnly = 8,      ///< dropped from release builds
    ReleaseOnly = 16,   ///< dropped from development builds
};

constexpr StorageElementFlags operator|(StorageElementFlags left, StorageElementFlags right) {
    return static_cast<StorageElementFlags>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}
constexpr StorageElementFlags operator&(StorageElementFlags left, StorageElementFlags right) {
    return static_cast<StorageElementFlags>(static_cast<std::int32_t>(left) & static_cast<std::int32_t>(right));
}
/// Whether every flag of the mask is set.
constexpr bool HasFlag(StorageElementFlags flags, StorageElementFlags mask) { return (flags & mask) == mask; }

/// A catalogue element that can be flagged.
class IStorageElementExtraData {
public:
    virtual ~IStorageElementExtraData() = default;
    /// The element's flags.
    virtual StorageElementFlags storageElementFlags() const = 0;
    /// Changes the element's flags.
    virtual void storageElementFlags(StorageElementFlags flags) = 0;
};

} // namespace Korvane::Serialization
