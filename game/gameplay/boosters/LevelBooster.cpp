/*
 * Carries pre-level boosters from the player's choice into a level space. SetUseBooster edits the
 * static ID lists, ChosenClones turns the chosen IDs into copies of the catalogue prototypes, and
 * MakeLevelBooster or ShowLevelBoosters adds those copies to a space. Once a copy joins a space,
 * OnAddToSpace starts its Logic there. The lists are static and outlive a single run:
 * MakeLevelBooster leaves the IDs it could not place for a later call, while ShowLevelBoosters
 * empties the choice.
 */
#include "game/gameplay/boosters/LevelBooster.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/UIRefresh.h"
#include "game/board/field/Field.h"
#include "game/board/kinds/SimpleChip.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/boosters/BoosterButton.h"
#include "game/gameplay/boosters/BoosterServicesLink.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

// Erases one entry at most and leaves the list alone when the ID is absent.
void RemoveFirst(std::vector<std::string>& list, const std::string& id) {
    if (const auto found = std::find(list.begin(), list.end(), id); found != list.end()) list.erase(found);
}

// Every pre-level prototype whose ID is chosen, cloned, in catalogue order.
std::vector<std::shared_ptr<LevelBooster>> ChosenClones() {
    std::vector<std::shared_ptr<LevelBooster>> clones;
    // The outer loop walks the catalogue, so with a catalogue of A, B, C and a choice of C, A the
    // clones come out as A, C.
    for (const auto& item : LevelContent::storage().items()) {
        const auto prototype = std::dynamic_pointer_cast<LevelBooster>(item);
        if (!prototype) continue;
        const auto& chosen = LevelBooster::useBoosterIDs;
        if (std::find(chosen.begin(), chosen.end(), prototype->ID()) == chosen.end()) continue;
        if (auto clone = Korvane::Serialization::ISerializableExtensions::Clone(prototype)) clones.push_back(clone);
    }
    return clones;
}

} // namespace

void LevelBooster::SetUseBooster(const std::string& id, bool use, bool free) {
    if (use) {
        // An ID may stand in the choice once only, because RemoveFirst takes away a single entry
        // and a duplicate would survive it.
        if (std::find(useBoosterIDs.begin(), useBoosterIDs.end(), id) == useBoosterIDs.end())
            useBoosterIDs.push_back(id);
        if (free) freeBoosterIDs.push_back(id);
        return;
    }
    RemoveFirst(useBoosterIDs, id);
    RemoveFirst(freeBoosterIDs, id);
}

std::vector<std::shared_ptr<Slot>> LevelBooster::EligibleSlots(const Field& board) {
    std::vector<std::shared_ptr<Slot>> eligible;
    // A board without a context or a slot registry gives an empty list, which MakeLevelBooster
    // treats as too few chips.
    const auto registry = board.fieldContext ? board.fieldContext->GetArgument<Slots>() : nullptr;
    if (!registry) return eligible;
    for (const auto& [coordinate, slot] : registry->all)
        if (slot && !slot->IsChained() && !slot->HasThroughableTopLayer() &&
            std::dynamic_pointer_cast<SimpleChip>(slot->GetCurrentContent()))
            eligible.push_back(slot);
    return eligible;
}

bool LevelBooster::MakeLevelBooster(const std::shared_ptr<Korvane::Spaces::Space>& space) {
    if (!space || !space->context()) return false;
    auto clones = ChosenClones();
    const auto board = space->context()->Get<Field>();
    if (!board) return false;
    const std::size_t eligible = EligibleSlots(*board).size();
    // Leaving here keeps the whole choice, so a later call can try again: 4 eligible slots stop
    // the placement, 5 let it go on.
    if (eligible < minimumEligibleSlots) return false;
    // There is at most one booster per eligible slot. With 7 clones and 6 slots the last clone in
    // catalogue order is cut, and its ID stays chosen because only placed IDs are removed below.
    if (clones.size() > eligible) clones.resize(eligible);
    // An ID that names no pre-level booster can never be placed: it goes, so it is never retried.
    std::erase_if(useBoosterIDs, [](const std::string& id) { return !LevelContent::GetItem<LevelBooster>(id); });
    if (clones.empty()) return false;
    for (const auto& clone : clones) {
        space->AddItem(clone);
        // Exactly the placed IDs leave the list: the clones follow the catalogue, not the choice.
        RemoveFirst(useBoosterIDs, clone->ID());
    }
    return true;
}

Korvane::Enumerator LevelBooster::ShowLevelBoosters(std::shared_ptr<Korvane::Spaces::Space> space) {
    if (space)
        for (const auto& clone : ChosenClones()) space->AddItem(clone);
    // The whole choice is dropped, even IDs that gave no clone and even when the space is null.
    useBoosterIDs.clear();
    co_return;
}

void LevelBooster::OnClick() {
    // Deselecting is tested first, so it works even when the held count has dropped to zero.
    if (selected) {
        selected = false;
    } else if (BoosterServicesLink::GetItemCount(ID()) <= 0) {
        Korvane::Coroutines::GlobalCoroutine::Run(ShowInStore());
    } else {
        selected = true;
    }
    Korvane::UI::UIRefresh::Invoke();
}

void LevelBooster::SetupBody(const std::shared_ptr<Korvane::UI::VirtualizedScrollItemBody>& body) {
    Booster::SetupBody(body);
    const auto button = std::dynamic_pointer_cast<BoosterButton>(body);
    if (!button) return;
    button->SetTexts(titleText.GetText(), descriptionText.GetText());
    button->SetSelected(selected);
}

std::vector<std::string> LevelBooster::GetLocalizationKeys() const {
    auto keys = Booster::GetLocalizationKeys();
    for (auto& key : titleText.GetLocalizationKeys()) keys.push_back(std::move(key));
    for (auto& key : descriptionText.GetLocalizationKeys()) keys.push_back(std::move(key));
    return keys;
}

void LevelBooster::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    Booster::OnAddToSpace(target);
    // Set before Logic starts, so the routine can already read it. It is empty for a space that is
    // not a PuzzleRun, yet Logic still runs there if the space has a routine core.
    puzzleSpace = std::dynamic_pointer_cast<PuzzleRun>(target) ? target : nullptr;
    if (target && target->coroutine) target->coroutine->Run(Logic());
}

void LevelBooster::Serialize(Korvane::Serialization::Writer& writer) const {
    Booster::Serialize(writer);
    writer.Write("titleText", titleText);
    writer.Write("descriptionText", descriptionText);
}

void LevelBooster::Deserialize(const Korvane::Serialization::Reader& reader) {
    Booster::Deserialize(reader);
    reader.Read("titleText", titleText);
    reader.Read("descriptionText", descriptionText);
}

} // namespace KMatchThree::Core
