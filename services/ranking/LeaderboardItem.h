#pragma once

#include "framework/core/behaviours/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Label;
}
namespace Korvane::Store {
class StorePackItemCount;
}

namespace KMatchThree::Services {

/// One reward slot of a leaderboard row: an item's picture and its count.
struct RankRewardSlot {
    /// The slot's object, shown while it holds an item.
    std::shared_ptr<Engine::GameObject> view;
    /// The count label.
    std::shared_ptr<Engine::UI::Label> count;
    /// The item pictures by item id, one shown at a time (the first when none matches).
    std::vector<std::pair<std::string, std::shared_ptr<Engine::GameObject>>> icons;
    /// The item shown.
    std::string itemID;

    /// Shows the item and its count.
    void Fill(const Korvane::Store::StorePackItemCount& item);
};

/// One leaderboard row: rank (a number, or a crown for the leading ranks), nickname, stars, score and the
/// preview of the reward the rank wins.
class LeaderboardItem : public Korvane::Behaviour {
public:
    /// The rank number.
    std::shared_ptr<Engine::UI::Label> rankLabel;
    /// One object per leading rank, shown instead of the number.
    std::vector<std::shared_ptr<Engine::GameObject>> goTopRanker;
    std::shared_ptr<Engine::UI::Label> nickNameLabel;
    std::shared_ptr<Engine::UI::Label> starLabel;
    std::shared_ptr<Engine::UI::Label> scoreLabel;
    /// The reward view for a single item.
    std::shared_ptr<Engine::GameObject> oneRewardView;
    RankRewardSlot oneRewardItem;
    /// The reward view for several items: a box picture per size and the item slots.
    std::shared_ptr<Engine::GameObject> multiRewardView;
    std::vector<std::shared_ptr<Engine::GameObject>> goBoxes;
    std::vector<RankRewardSlot> boxRewaardItems;
    /// The bubble listing the reward.
    std::shared_ptr<Engine::GameObject> rewardBubble;
    /// The row's index in the list; -1 for the player's own row.
    std::int32_t mIndex = 0;

    /// Shows an entry. The nickname comes from other players, so it is shown as plain text, never as markup.
    void SetInfo(std::int32_t index, std::int32_t ranking, const std::string& nickName, std::int32_t star,
                 std::int32_t score);
    /// A tap on the reward: the popup opens or closes this row's bubble.
    void OnClickBox();
    /// Opens or closes the row's bubble.
    void ShowBoxRewardInfo(bool show);
    /// The box picture shown, or -1.
    std::int32_t ShownBox() const;

private:
    void SetRank(std::int32_t ranking);
    void SetReward(std::int32_t ranking);
};

} // namespace KMatchThree::Services
