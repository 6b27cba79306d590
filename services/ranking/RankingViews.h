#pragma once

#include "engine/math/Vector.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace KMatchThree::Services {

class BadgeLeaderboard;
class LeaderboardPopup;
class NicknamePopup;
class RankingMgr;

/// The contest's views drawn with the game's interface sheet and wired to a ranking manager: the badge with its
/// countdown and red dot, the leaderboard popup with its rows and the nickname popup, each with its buttons.
struct RankingViews {
    /// The rows the leaderboard's window holds.
    static constexpr int windowRows = 8;

    std::shared_ptr<RankingMgr> manager;
    std::shared_ptr<BadgeLeaderboard> badge;
    std::shared_ptr<LeaderboardPopup> popup;
    std::shared_ptr<NicknamePopup> nickname;

    /// A rectangle placed by its centre's offset from the anchor point (0..1 of the parent) and its size.
    static std::shared_ptr<Engine::GameObject> Rect(const std::string& name,
                                                    const std::shared_ptr<Engine::GameObject>& parent,
                                                    Engine::Vector2 anchor, Engine::Vector2 position,
                                                    Engine::Vector2 size);
    /// Builds the badge in the middle of its slot, the two popups (closed) and the manager over the whole of the
    /// overlay, which the popups cover.
    static RankingViews Build(const std::shared_ptr<Engine::GameObject>& badgeSlot,
                              const std::shared_ptr<Engine::GameObject>& overlay, int rows = windowRows);
};

} // namespace KMatchThree::Services
