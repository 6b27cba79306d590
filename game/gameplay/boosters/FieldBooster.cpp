/*
 * Runs an in-level booster from the tap to the end of its clean-up. OnClick cancels, offers the
 * buy popup or calls Activate, which starts the Activation routine on the board's coroutine. That
 * routine first waits for other busy boosters to finish, then runs the subclass's Logic and
 * Deactivation in turn. The state flags tell what the booster is doing, while busy covers the
 * whole routine, including the waits before and after the flags are set. The static functions put
 * clones of the offered boosters into the field and the bars.
 */
#include "game/gameplay/boosters/FieldBooster.h"

#include "engine/scene/GameObject.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/popups/PopupPage.h"
#include "framework/ui/scroll/VirtualizedScrollItemBody.h"
#include "game/board/field/Field.h"
#include "game/gameplay/boosters/BoosterScreens.h"
#include "game/gameplay/boosters/BoosterServicesLink.h"
#include "game/gameplay/boosters/FieldBoosterUI.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/WaitTask.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

constexpr std::int32_t Bits(FieldBooster::State state) { return static_cast<std::int32_t>(state); }

std::vector<std::shared_ptr<IFieldBoosterBar>> Bars() {
    std::vector<std::shared_ptr<IFieldBoosterBar>> bars;
    // Behaviours that carry the bar id but do not implement the interface are left out.
    for (const auto& behaviour : Korvane::Behaviour::GetAllByID<Korvane::Behaviour>(BoosterScreens::boosterContainerID))
        if (auto bar = std::dynamic_pointer_cast<IFieldBoosterBar>(behaviour)) bars.push_back(std::move(bar));
    return bars;
}

void CloseUsePopup() {
    if (const auto popup = Korvane::PopupPages::PopupPage::ByID(BoosterScreens::usePopupID)) popup->Close();
}

} // namespace

bool FieldBooster::IsActivated() const {
    // A cancelled booster holds both flags, 1 | 2 = 3, and no longer counts as activated, though
    // IsWorking stays true until the clean-up ends.
    return (Bits(state) & Bits(State::Activated)) != 0 && (Bits(state) & Bits(State::Deactivating)) == 0;
}

bool FieldBooster::IsWorking() const { return (Bits(state) & Bits(State::Working)) != 0; }

void FieldBooster::SetState(State bit, bool value) {
    state = static_cast<State>(value ? (Bits(state) | Bits(bit)) : (Bits(state) & ~Bits(bit)));
}

std::shared_ptr<LevelGameplay> FieldBooster::Gameplay() const {
    return std::dynamic_pointer_cast<LevelGameplay>(gameplay());
}

bool FieldBooster::CanClick() const {
    const auto mode = Gameplay();
    return mode && std::dynamic_pointer_cast<WaitTask>(mode->GetCurrentTask()) != nullptr;
}

void FieldBooster::OnClick() {
    // This guards cancelling too: outside the wait task a tap cannot stop an active booster.
    if (!CanClick()) return;
    if (IsActivated()) {
        Deactivate();
        if (events) events->onBoosterCancel.Invoke();
        return;
    }
    // For an unlimited booster the inventory count is not consulted, so it activates even with 0
    // held.
    if (!Contains(LevelBooster::infiniteBoosterIDs, ID()) && BoosterServicesLink::GetItemCount(ID()) <= 0) {
        const auto popup = Korvane::PopupPages::PopupPage::ByID(BoosterScreens::buyPopupID);
        if (const auto buy = std::dynamic_pointer_cast<IBoosterBuyPopup>(popup)) {
            // The popup gets its booster before it is shown; the null callback means the result of
            // the purchase is not reported back here.
            buy->SetBooster(std::static_pointer_cast<Booster>(shared_from_this()), titleText.GetText(),
                            descriptionText.GetText(), nullptr);
            popup->Show();
        }
        return;
    }
    Activate();
}

void FieldBooster::Deactivate() {
    if (!IsActivated()) return;
    CloseUsePopup();
    // Only raises the flag. Logic has to notice that IsActivated turned false and return;
    // Activation then does the clean-up.
    SetState(State::Deactivating, true);
}

void FieldBooster::Activate() {
    if (IsWorking()) return;
    if (const auto board = field(); board && board->coroutine) board->coroutine->Run(Activation());
}

Korvane::Enumerator FieldBooster::Activation() {
    // IsWorking is still false while this routine waits for other boosters and again during the
    // final page animation, so busy is what stops a second run in those phases.
    if (busy) co_return;
    busy = true;
    std::vector<std::shared_ptr<FieldBooster>> others;
    // A booster that is already cleaning up ignores Deactivate but is still busy, so it is waited
    // for as well. This keeps two boosters from holding the board's controls together.
    if (const auto own = context())
        for (const auto& other : own->GetAll<FieldBooster>())
            if (other.get() != this && other->busy) {
                other->Deactivate();
                others.push_back(other);
            }
    while (true) {
        std::erase_if(others, [](const std::shared_ptr<FieldBooster>& other) { return !other->busy; });
        if (others.empty()) break;
        co_yield nullptr;
    }
    if (events) events->onBoosterClick.Invoke();
    // The shared pointer lives in the coroutine's frame and keeps the booster alive until the
    // routine ends.
    const auto self = std::static_pointer_cast<FieldBooster>(shared_from_this());
    const auto popup = Korvane::PopupPages::PopupPage::ByID(BoosterScreens::usePopupID);
    if (const auto use = std::dynamic_pointer_cast<IBoosterUsePopup>(popup)) {
        use->SetUseBooster(self);
        popup->Show();
    }
    // The flag is set before the refresh so that views reading IsActivated see the new state, and
    // before Logic, whose waiting loops depend on it.
    SetState(State::Activated, true);
    Korvane::UI::UIRefresh::Invoke();
    // The panels animate beside the booster; Logic does not wait for them.
    for (const auto& panel : Korvane::Behaviour::GetAll<FieldBoosterUI>())
        Korvane::Coroutines::GlobalCoroutine::Run(panel->Showing(self));

    Korvane::Enumerator logic = Logic();
    if (logic) co_yield logic;

    // Reached both when Logic finishes and when it was cancelled. From 1 or 3 the state becomes 2,
    // so IsWorking holds throughout Deactivation and a new activation is refused.
    SetState(State::Activated, false);
    SetState(State::Deactivating, true);
    for (const auto& panel : Korvane::Behaviour::GetAll<FieldBoosterUI>()) panel->Setup(nullptr);
    Korvane::Enumerator cleanUp = Deactivation();
    if (cleanUp) co_yield cleanUp;
    SetState(State::Deactivating, false);
    Korvane::UI::UIRefresh::Invoke();
    Korvane::Enumerator pages = Korvane::UI::Page::WaitAnimation();
    if (pages) co_yield pages;
    // Released last, because other boosters waiting in their own Activation go on as soon as this
    // is false.
    busy = false;
}

void FieldBooster::SetupBody(const std::shared_ptr<Korvane::UI::VirtualizedScrollItemBody>& body) {
    Booster::SetupBody(body);
    const auto object = body ? body->gameObject() : nullptr;
    const auto clips = object ? object->GetComponentInChildren<Korvane::ContentAnimator>(true) : nullptr;
    if (!clips) return;
    // Rewinding returns a body that was set up while the booster was active to its unselected
    // look.
    if (IsActivated())
        clips->Play("Selected", Engine::WrapMode::Loop);
    else
        clips->Rewind("Selected");
}

std::vector<std::string> FieldBooster::GetLocalizationKeys() const {
    auto keys = Booster::GetLocalizationKeys();
    for (auto& key : titleText.GetLocalizationKeys()) keys.push_back(std::move(key));
    for (auto& key : descriptionText.GetLocalizationKeys()) keys.push_back(std::move(key));
    return keys;
}

void FieldBooster::FillBoosterLists(const std::shared_ptr<Field>& board) {
    // Cleared before the early return, so unlimited boosters do not carry over even when there is
    // no bar or field.
    LevelBooster::infiniteBoosterIDs.clear();
    const auto bars = Bars();
    if (bars.empty() || !board) return;
    // The first bar alone decides what is offered, yet all bars receive the same clones, in
    // storage order and not in the bar's order.
    const auto offered = bars.front()->BoosterIDs();
    std::vector<std::shared_ptr<FieldBooster>> clones;
    for (const auto& item : LevelContent::storage().items()) {
        const auto prototype = std::dynamic_pointer_cast<FieldBooster>(item);
        if (!prototype || std::find(offered.begin(), offered.end(), prototype->ID()) == offered.end()) continue;
        // State, busy flag and target belong to a clone, so the stored prototype stays unchanged
        // from level to level.
        auto clone = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
        if (!clone) continue;
        board->AddShownContent(clone, clone->ID());
        clones.push_back(std::move(clone));
    }
    for (const auto& bar : bars) bar->SetList(clones);
}

void FieldBooster::ClearBoosterLists() {
    for (const auto& bar : Bars()) bar->ClearBooseter();
}

void FieldBooster::Serialize(Korvane::Serialization::Writer& writer) const {
    Booster::Serialize(writer);
    writer.Write("titleText", titleText);
    writer.Write("descriptionText", descriptionText);
}

void FieldBooster::Deserialize(const Korvane::Serialization::Reader& reader) {
    Booster::Deserialize(reader);
    reader.Read("titleText", titleText);
    reader.Read("descriptionText", descriptionText);
}

} // namespace KMatchThree::Core
