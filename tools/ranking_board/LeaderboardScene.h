#pragma once

#include <memory>

namespace Engine {
class GameObject;
}

namespace KMatchThree::Services {
class RankingMgr;
class BadgeLeaderboard;
class LeaderboardPopup;
} // namespace KMatchThree::Services

namespace KMatchThree::Tools {

/// The contest's part of the lobby drawn with the game's interface sheet: the badge and the leaderboard popup
/// with its rows, wired to a ranking manager.
struct LeaderboardScene {
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<Services::RankingMgr> manager;
    std::shared_ptr<Services::BadgeLeaderboard> badge;
    std::shared_ptr<Services::LeaderboardPopup> popup;

    /// Builds the canvas, the badge, the popup with the number of rows and the manager.
    static LeaderboardScene Build(int rows);
};

} // namespace KMatchThree::Tools
