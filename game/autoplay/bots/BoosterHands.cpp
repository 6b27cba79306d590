/*
 * Lets a bot use boosters without a screen by putting its own booster bar where the game looks for
 * one. The constructor registers that bar, the field fills it through SetList, and Activate clicks
 * a suitable booster from it. The caller then polls PendingTarget for the slot to tap and Busy to
 * learn when the booster has finished. One booster is tracked at a time, and the destructor
 * removes the bar again.
 */
#include "game/autoplay/bots/BoosterHands.h"

#include "engine/scene/GameObject.h"
#include "framework/core/behaviours/Behaviour.h"
#include "game/board/kinds/SimpleChip.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/boosters/BoosterScreens.h"
#include "game/gameplay/boosters/FieldBoosterSlotBased.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/gameplay/boosters/ShuffleBooster.h"
#include "game/gameplay/pipeline/LevelGameplay.h"

#include <algorithm>

namespace KMatchThree::Autoplay {

/// The booster bar of a bot's run, which has no screen: it offers every in-level booster of the
/// catalogue and keeps what the field hands it.
class BotBoosterBar final : public Korvane::Behaviour, public Core::IFieldBoosterBar {
public:
    std::vector<std::shared_ptr<Core::FieldBooster>> shown;

    std::vector<std::string> BoosterIDs() const override {
        std::vector<std::string> ids;
        // The catalogue holds other kinds of items too, so the cast picks out the field boosters.
        for (const auto& item : Core::LevelContent::storage().items())
            if (std::dynamic_pointer_cast<Core::FieldBooster>(item)) ids.push_back(item->ID());
        return ids;
    }
    void SetList(const std::vector<std::shared_ptr<Core::FieldBooster>>& boosters) override {
        shown = boosters;
        for (const auto& booster : boosters) Core::LevelBooster::infiniteBoosterIDs.push_back(booster->ID());
    }
    void ClearBooseter() override { shown.clear(); }
};

namespace {

// The plain chip with the most plain chips around it: an aimed booster does the most there.
std::shared_ptr<Core::Slot> FullestSlot(const Core::LevelGameplay& gameplay) {
    if (!gameplay.slots) return nullptr;
    const auto plain = [&gameplay](Korvane::Utilities::int2 at) {
        const auto slot = gameplay.slots->FindSlot(at);
        // Empty coordinates, chained slots and slots holding anything but a simple chip do not
        // count, so neighbours past the board's edge need no check of their own.
        return slot && !slot->IsChained() && std::dynamic_pointer_cast<Core::SimpleChip>(slot->GetCurrentContent());
    };
    std::shared_ptr<Core::Slot> best;
    int bestCount = 0;
    for (const auto& [coordinate, slot] : gameplay.slots->all) {
        if (!plain(coordinate)) continue;
        int count = 0;
        // The centre is counted too, so a plain chip scores from 1 to 9 and beats the initial 0
        // even when alone.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (plain({coordinate.X() + dx, coordinate.Y() + dy})) ++count;
        // Among equals the slot met first stays. No plain chip at all leaves the result null.
        if (count > bestCount) {
            best = slot;
            bestCount = count;
        }
    }
    return best;
}

} // namespace

BoosterHands::BoosterHands() {
    // A screen's bar offers the boosters when there is one; a bare run gets the bot's own.
    if (!Korvane::Behaviour::GetAllByID<Korvane::Behaviour>(Core::BoosterScreens::boosterContainerID).empty()) return;
    bar = std::make_shared<BotBoosterBar>();
    // The tag uses the same container ID that the check above asks for.
    bar->contextTag({Core::BoosterScreens::boosterContainerID, false});
    Engine::GameObject::Create("BotBoosterBar")->AddComponent(bar);
    Korvane::Behaviour::Register(bar);
}

BoosterHands::~BoosterHands() {
    // There is nothing to take down when a screen's bar was found and none was made here.
    if (!bar) return;
    Korvane::Behaviour::Unregister(bar);
    if (const auto object = bar->gameObject()) Engine::GameObject::Destroy(object);
}

std::string BoosterHands::ChoosePreLevel() {
    for (const auto& item : Core::LevelContent::storage().items())
        if (const auto booster = std::dynamic_pointer_cast<Core::LevelBooster>(item)) {
            Core::LevelBooster::SetUseBooster(booster->ID(), true, true);
            return booster->ID();
        }
    return {};
}

bool BoosterHands::Activate(Core::LevelGameplay& gameplay) {
    // Without a bar of its own the bot activates nothing, as the list of offered boosters lives
    // there.
    if (!bar) return false;
    for (const auto& booster : bar->shown) {
        if (std::dynamic_pointer_cast<Core::ShuffleBooster>(booster) ||
            !std::dynamic_pointer_cast<Core::FieldBoosterSlotBased>(booster) || !booster->CanClick())
            continue;
        // The target is checked before the click, so no booster is started on a board without a
        // plain chip to aim at.
        if (!FullestSlot(gameplay)) return false;
        booster->OnClick();
        // A click that leaves the booster neither working nor busy did not start it, so it is not
        // tracked or counted.
        if (!booster->IsWorking() && !booster->busy) return false;
        active = booster;
        aimed = false;
        ++used;
        return true;
    }
    return false;
}

std::shared_ptr<Core::Slot> BoosterHands::PendingTarget(const Core::LevelGameplay& gameplay) {
    if (!active || aimed || !active->IsActivated()) return nullptr;
    // Set before the search, so one activation gives its target once, even if the board has no
    // plain chip by then. The slot is searched anew because the board may have changed since
    // Activate.
    aimed = true;
    return FullestSlot(gameplay);
}

// The last booster stays referenced after it finishes, so its own state decides, not the pointer
// alone.
bool BoosterHands::Busy() const { return active && (active->busy || active->IsWorking()); }

} // namespace KMatchThree::Autoplay
