#pragma once

#include <string>

namespace KMatchThree::Core {

/// What board content asks of its field's play mode. The play mode lives in the gameplay library,
/// above the board, and implements this; content finds it in its live context.
class ILevelGameplay {
public:
    virtual ~ILevelGameplay() = default;
    /// Whether the turn pipeline is running (content made then plays its "Awake" clip).
    virtual bool IsPlaying() const = 0;
    /// The asset name of the score popup; empty for none.
    virtual std::string scoreEffect() const = 0;
};

} // namespace KMatchThree::Core
