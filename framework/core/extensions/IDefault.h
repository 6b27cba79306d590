#pragma once

namespace Korvane::Utilities {

/// Marks the entry that stands for the default choice among several content entries.
class IDefault {
public:
    virtual ~IDefault() = default;
    /// True for the default entry.
    virtual bool isDefault() const = 0;
};

} // namespace Korvane::Utilities
