#pragma once

namespace KMatchThree::Core {

// TODO(issue-23): the wait task switches the same light off; this seam can move down to the board
// or the gameplay so that both reach the in-level booster bar (a screen, above both) through it.
/// The hint light of an in-level booster bar (behaviour id "InGameBoosterContainer"), which the move
/// limitation lights when the player runs out of moves.
class IBoosterBarLight {
public:
    /// The behaviour id of the booster bars.
    static constexpr const char* behaviourID = "InGameBoosterContainer";

    virtual ~IBoosterBarLight() = default;
    /// Switches the bar's hint light on or off.
    virtual void LightOn(bool on) = 0;
};

} // namespace KMatchThree::Core
