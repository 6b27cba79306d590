#pragma once

#include <string>

namespace KMatchThree::Core {

/// A live-context item that can say why a level failed; the level-failed label shows the first
/// reason an item of the field gives.
class IFailReason {
public:
    virtual ~IFailReason() = default;
    /// The text that explains the failure; empty when the item has none to give.
    virtual std::string GetFailReason() const = 0;
};

} // namespace KMatchThree::Core
