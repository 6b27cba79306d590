#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace KMatchThree::Core {

/// The season-pass widgets the lobby drives. They live with the pass screens; the lobby holds them
/// through these interfaces, so it does not depend on how the pass page draws itself.
class IPassBox {
public:
    virtual ~IPassBox() = default;
    /// Fills the box from the pass data (gauge, track badge, lock).
    virtual void SetInfo() = 0;
    /// Animates the box to the pass data's current stars; onFinished runs once it has arrived.
    virtual void UpdateInfo(std::function<void()> onFinished) = 0;
};

/// The notice shown when a season has ended with rewards left to claim.
class IPassOverPopup {
public:
    virtual ~IPassOverPopup() = default;
    /// Opens with the seven tallies of the pass data's remaining rewards.
    virtual void OpenPopup(const std::array<std::int32_t, 7>& remain) = 0;
    /// Whether the notice is still showing.
    virtual bool IsOpen() const = 0;
};

} // namespace KMatchThree::Core
