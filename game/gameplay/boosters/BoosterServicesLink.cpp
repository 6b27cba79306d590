/*
 * Forwards each static call to a std::function kept in a function-local static, so gameplay runs
 * with or without the services behind it. Installing replaces the whole hook or hook set, and
 * later calls use the new one. Without a hook a call does nothing or counts 0, while the store
 * call falls back to a page.
 */
#include "game/gameplay/boosters/BoosterServicesLink.h"

#include "framework/ui/pages/Page.h"

#include <utility>

namespace KMatchThree::Core {
namespace {

BoosterServicesLink::Inventory& inventory() {
    static BoosterServicesLink::Inventory installed;
    return installed;
}

std::function<void(std::int32_t)>& playLog() {
    static std::function<void(std::int32_t)> installed;
    return installed;
}

std::function<Korvane::Enumerator(const std::string&)>& store() {
    static std::function<Korvane::Enumerator(const std::string&)> installed;
    return installed;
}

} // namespace

Korvane::Enumerator BoosterServicesLink::ShowInStore(const std::string& itemID) {
    // An installed hook decides alone: even when it returns an empty enumerator, the page below is
    // not tried.
    if (store()) {
        Korvane::Enumerator shown = store()(itemID);
        if (shown) co_yield shown;
        co_return;
    }
    if (const auto page = Korvane::UI::Page::Get("Store")) {
        Korvane::Enumerator shown = page->ShowAndWait();
        if (shown) co_yield shown;
    }
}

std::int32_t BoosterServicesLink::GetItemCount(std::string_view itemID) {
    // Each inventory hook is tested by itself, so a set with only getItemCount filled still counts
    // while spending and earning do nothing.
    return inventory().getItemCount ? inventory().getItemCount(itemID) : 0;
}

void BoosterServicesLink::SpendItems(std::string_view itemID, std::int32_t count) {
    if (inventory().spendItems) inventory().spendItems(itemID, count);
}

void BoosterServicesLink::EarnItems(std::string_view itemID, std::int32_t count) {
    if (inventory().earnItems) inventory().earnItems(itemID, count);
}

void BoosterServicesLink::SetDirty() {
    if (inventory().setDirty) inventory().setDirty();
}

void BoosterServicesLink::UseIngameBooster(std::int32_t number) {
    if (playLog()) playLog()(number);
}

void BoosterServicesLink::InstallInventory(Inventory hooks) { inventory() = std::move(hooks); }

void BoosterServicesLink::InstallStore(std::function<Korvane::Enumerator(const std::string&)> showInStore) {
    store() = std::move(showInStore);
}

void BoosterServicesLink::InstallPlayLog(std::function<void(std::int32_t)> useIngameBooster) {
    playLog() = std::move(useIngameBooster);
}

} // namespace KMatchThree::Core
