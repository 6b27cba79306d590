#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Sprite;
}

namespace KMatchThree::Screens {

/// The pictures of reward items: the coin's own icon, a booster's icon, and quiet sprite look-ups for pictures
/// that may be absent (a missing one is a normal case here, not an error).
class RewardIcons {
public:
    /// The item id of the coins.
    static constexpr std::string_view coinID = "Coin";
    /// The coins' icon.
    static constexpr std::string_view coinIcon = "ico_coin";
    /// The sheet that holds the reward pictures named without a sheet.
    static constexpr std::string_view rewardSheet = "rewards";

    /// The icon name of an item: the coins' icon for the coins, else the booster's icon; empty when the item has
    /// none.
    static std::string ItemIcon(std::string_view itemID);
    /// The icon of a booster by its item id; empty for an id that is no booster. Replaceable, so that the booster
    /// records can answer once they exist.
    static std::function<std::string(std::string_view itemID)>& boosterIcon();
    /// The sprite "sheet/name", or "name" of the reward sheet, when its sheet and the sprite exist; none (and no
    /// error) otherwise.
    static std::shared_ptr<Engine::Sprite> Find(std::string_view name);
};

} // namespace KMatchThree::Screens
