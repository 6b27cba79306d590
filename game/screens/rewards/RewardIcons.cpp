/*
 * Turns an item id into an icon name, and an icon name into a sprite. The first step goes through
 * a replaceable function, the second through the sprite sheets, and both answer with an empty
 * result when nothing matches.
 */
#include "game/screens/rewards/RewardIcons.h"

#include "engine/ui/sprites/SpriteSheet.h"

#include <array>

namespace KMatchThree::Screens {
namespace {

constexpr std::array<std::string_view, 6> boosterIds = {"Ingame_HammerBooster", "Ingame_PlusBooster",
                                                        "Ingame_SuffleBooster", "Pre_BombBooster",
                                                        "Pre_RainbowBooster",   "Pre_RocketBooster"};

// The reward sheet draws one icon per booster, named after its item id.
std::string DrawnBoosterIcon(std::string_view itemID) {
    for (const std::string_view id : boosterIds)
        if (id == itemID) return std::string(itemID);
    return {};
}

} // namespace

std::function<std::string(std::string_view)>& RewardIcons::boosterIcon() {
    static std::function<std::string(std::string_view)> lookup = DrawnBoosterIcon;
    return lookup;
}

std::string RewardIcons::ItemIcon(std::string_view itemID) {
    if (itemID == coinID) return std::string(coinIcon);
    // The installed function may have been emptied, and calling an empty std::function throws, so
    // that case reads as no icon.
    const auto& lookup = boosterIcon();
    return lookup ? lookup(itemID) : std::string();
}

std::shared_ptr<Engine::Sprite> RewardIcons::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    // The first slash splits the name: "a/b/c" is sprite "b/c" of sheet "a", while "ico_coin" has
    // no slash and comes from the reward sheet.
    const std::size_t split = name.find('/');
    const std::string_view sheetName = split == std::string_view::npos ? rewardSheet : name.substr(0, split);
    const std::string_view spriteName = split == std::string_view::npos ? name : name.substr(split + 1);
    if (sheetName.empty() || spriteName.empty()) return nullptr;
    const auto sheet = Engine::UI::SpriteSheet::Find(std::string(sheetName));
    return sheet ? sheet->Get(spriteName) : nullptr;
}

} // namespace KMatchThree::Screens
