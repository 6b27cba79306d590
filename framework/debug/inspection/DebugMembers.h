#pragma once

#include <string>
#include <vector>

namespace Korvane::DebugTools {

/// One member of an object as a debug tool lists it; a secret member (a key, a token, a pass phrase)
/// is never listed.
struct DebugMember {
    std::string name;
    std::string value;
    bool secret = false;
};

/// An object that lists its public members for the console's scene inspector, fields first, then
/// properties. A member whose value cannot be read is left out by the object itself.
class IDebugMembers {
public:
    virtual ~IDebugMembers() = default;
    /// The members with their values' text forms ("null" for an absent value).
    virtual std::vector<DebugMember> GetDebugMembers() const = 0;
};

} // namespace Korvane::DebugTools
