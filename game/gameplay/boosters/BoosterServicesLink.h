#pragma once

#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace KMatchThree::Core {

/// How the boosters reach the player's inventory, the player data and the play log, which live in the
/// meta-game and online libraries above the gameplay. Those libraries install the hooks when they
/// register; a hook not installed stands for an absent service: nothing is held, nothing is logged.
class BoosterServicesLink {
public:
    /// The inventory's entry points.
    struct Inventory {
        /// The count held of an item id.
        std::function<std::int32_t(std::string_view)> getItemCount;
        /// Takes a positive count of an item id away.
        std::function<void(std::string_view, std::int32_t)> spendItems;
        /// Adds a positive count of an item id.
        std::function<void(std::string_view, std::int32_t)> earnItems;
        /// Marks the player save dirty.
        std::function<void()> setDirty;
    };

    /// The count held; 0 without an inventory.
    static std::int32_t GetItemCount(std::string_view itemID);
    /// Spends a count; nothing without an inventory.
    static void SpendItems(std::string_view itemID, std::int32_t count);
    /// Earns a count; nothing without an inventory.
    static void EarnItems(std::string_view itemID, std::int32_t count);
    /// Marks the player data dirty; nothing without an inventory.
    static void SetDirty();
    /// Counts one use of an in-level booster by number in the open play log; nothing when none is open.
    static void UseIngameBooster(std::int32_t number);

    /// Opens the store on the pack that sells the item id; the store library installs it. Without it
    /// the page "Store" is shown and nothing is centred.
    static Korvane::Enumerator ShowInStore(const std::string& itemID);

    /// Installs the inventory (empty hooks: none).
    static void InstallInventory(Inventory hooks);
    /// Installs the play log's booster count (none removes it).
    static void InstallPlayLog(std::function<void(std::int32_t)> useIngameBooster);
    /// Installs the store shortcut (none removes it).
    static void InstallStore(std::function<Korvane::Enumerator(const std::string&)> showInStore);
};

} // namespace KMatchThree::Core
