/*
 * Covers what boosters share: spending one, playing its animation body and showing it in a list.
 * The stock sits behind BoosterServicesLink, keyed by content ID, while two ID lists of
 * LevelBooster decide which uses cost nothing. A subclass starts its effect from the callback of
 * PlayAnimation, so that routine, when run to its end, reports at least once even if no body or
 * clip exists.
 */
#include "game/gameplay/boosters/Booster.h"

#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/audio/ContentSound.h"
#include "game/board/field/Field.h"
#include "game/gameplay/boosters/BoosterAnimationBody.h"
#include "game/gameplay/boosters/BoosterButton.h"
#include "game/gameplay/boosters/BoosterServicesLink.h"
#include "game/gameplay/boosters/LevelBooster.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

// The first enabled state, or null when nothing plays. The pointer is borrowed from the player, so
// the caller's loop fetches it anew on each step.
Engine::AnimationState* PlayingState(Engine::Animation& player) {
    for (const auto& state : player.states())
        if (state && state->enabled) return state.get();
    return nullptr;
}

bool MayShowBody(const std::shared_ptr<Field>& board) {
    return !board || !board->simulation || board->simulation->AllowBodies();
}

} // namespace

bool Booster::Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// An unlimited ID passes with none held, whereas a free ID still needs one in the inventory.
bool Booster::CanBeRedeemed() const {
    return BoosterServicesLink::GetItemCount(ID()) > 0 || Contains(LevelBooster::infiniteBoosterIDs, ID());
}

// With 3 held, an ordinary booster leaves 2 and a free one leaves 3; an unlimited one succeeds
// even at 0. The item is spent before the event and the refresh, so listeners run after the
// deduction.
bool Booster::Redeem() {
    if (!CanBeRedeemed()) return false;
    if (!Contains(LevelBooster::infiniteBoosterIDs, ID()) && !Contains(LevelBooster::freeBoosterIDs, ID()))
        BoosterServicesLink::SpendItems(ID(), 1);
    if (const auto run = scriptEvents)
        run->onRedeemBooseter.Invoke(std::static_pointer_cast<Booster>(shared_from_this()));
    Korvane::UI::UIRefresh::Invoke();
    BoosterServicesLink::SetDirty();
    return true;
}

Korvane::Enumerator Booster::PlayAnimation(Callback onCallback) {
    const auto board = field();
    // A board that shows no bodies (the fast-forward run) and a missing asset both leave the booster
    // without a body; its effect must still start, so the end of the animation stands for its callback.
    const auto body = MayShowBody(board)
                          ? Korvane::ContentManager::AssetManager::Emit<BoosterAnimationBody>(animationName, context())
                          : nullptr;
    if (!body) {
        if (onCallback) onCallback(std::string());
        co_return;
    }
    const auto object = body->gameObject();
    sound = object ? object->GetComponent<Korvane::ContentSound>() : nullptr;
    animator = object ? object->GetComponent<Korvane::ContentAnimator>() : nullptr;
    orgAnimator = object ? object->GetComponent<Engine::Animation>() : nullptr;

    // Shared with the callback, which is stored in the body as well and so must not refer to a
    // local of this coroutine.
    const auto called = std::make_shared<bool>(false);
    if (const auto transform = object ? object->transform() : nullptr) {
        if (board && board->root) transform->SetParent(board->root, false);
        transform->SetLocalRotation(Engine::Quaternion::identity());
        transform->SetLocalScale({1, 1, 1});
        const Engine::Vector2 at = position();
        transform->SetLocalPosition({at.x, at.y, 0});
    }
    // Held weakly so that the callback stored in the body does not keep the body's own sound
    // component alive.
    const std::weak_ptr<Korvane::ContentSound> bodySound = sound;
    const Callback forward = [called, bodySound, onCallback](const std::string& name) {
        *called = true;
        if (const auto player = bodySound.lock()) player->Play("Callback");
        if (onCallback) onCallback(name);
    };
    // Set before any clip starts, so an event raised on the first frame is not lost.
    body->callback = forward;
    if (const auto player = sound.lock()) player->Play("Redeem");

    // The content animator takes precedence, and the engine player is used only without one. A
    // body with neither falls straight through to the empty-name callback below.
    if (const auto clips = animator.lock()) {
        Korvane::Enumerator played = clips->PlayAndWait("Redeem");
        if (played) co_yield played;
    } else if (const auto player = orgAnimator.lock()) {
        player->SetEnabled(true);
        player->Play();
        // The state's length is compared with its normalised time, as the engine clips were made for.
        while (true) {
            const auto* state = PlayingState(*player);
            if (!state || !(state->length() > state->normalizedTime())) break;
            co_yield nullptr;
        }
        player->SetEnabled(false);
    }
    // Clips without a callback event still have to start the effect, so the end of playback stands
    // in for it. If the clip raised one or more events, nothing is added here.
    if (!*called) forward(std::string());
    // Detached before the kill, so a late clip event cannot start the effect again.
    body->callback = nullptr;
    body->Kill();
}

Korvane::Enumerator Booster::ShowInStore() {
    Korvane::Enumerator shown = BoosterServicesLink::ShowInStore(ID());
    if (shown) co_yield shown;
}

void Booster::SetupBody(const std::shared_ptr<Korvane::UI::VirtualizedScrollItemBody>& body) {
    // Bodies of another kind are left untouched.
    const auto button = std::dynamic_pointer_cast<BoosterButton>(body);
    if (!button) return;
    button->booster = std::static_pointer_cast<Booster>(shared_from_this());
    button->SetIcon(iconName);
    if (grantOneWhenListedEmpty && BoosterServicesLink::GetItemCount(ID()) == 0)
        BoosterServicesLink::EarnItems(ID(), 1);
    // Queried again because the grant above may have changed it: with the switch on, a count of 0
    // becomes 1.
    button->SetCount(BoosterServicesLink::GetItemCount(ID()));
}

void Booster::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelContent::Serialize(writer);
    writer.Write("iconName", iconName);
    writer.Write("animationName", animationName);
    writer.Write("buttonName", buttonName);
    writer.Write("openLevel", openLevel);
}

void Booster::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelContent::Deserialize(reader);
    reader.Read("iconName", iconName);
    reader.Read("animationName", animationName);
    reader.Read("buttonName", buttonName);
    reader.Read("openLevel", openLevel);
}

} // namespace KMatchThree::Core
