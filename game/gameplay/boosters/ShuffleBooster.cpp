/*
 * Reshuffles the plain chips of the board as a single booster use. SlotLogic plays the animation
 * beside itself and waits on a shared flag that OnCallback sets, then collects the chips, lets the
 * game mode shuffle them and runs one MoveChip per chip in parallel. The use is logged and
 * redeemed only if the shuffle succeeded, but the hit event, the moves and the closing gravity
 * task follow in either case.
 */
#include "game/gameplay/boosters/ShuffleBooster.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/routines/Waits.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/values/EasingFunctions.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/audio/ContentSound.h"
#include "game/board/field/Field.h"
#include "game/board/kinds/SimpleChip.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/boosters/BoosterServicesLink.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/GravityTask.h"

#include <algorithm>
#include <array>

namespace KMatchThree::Core {
namespace {

using Korvane::Utilities::EasingFunctions;

void PlaySound(const std::weak_ptr<Korvane::ContentSound>& sound, const std::string& clip) {
    if (const auto player = sound.lock()) player->Play(clip);
}

} // namespace

// Default parameters exist from the start, so landing chips have a push even when the serialized
// data holds none.
ShuffleBooster::ShuffleBooster() : putChipBouncing(std::make_shared<ExplosionParameters>()) {}

// The flag belongs to SlotLogic and is passed by reference, which lets this method stay const
// while it ends that routine's wait.
void ShuffleBooster::OnCallback(const std::string& name, bool& open) const {
    // The end of an animation that named no moment opens the board too, or the shuffle would wait
    // for ever with the turn held.
    if (name == openCallback || name.empty()) {
        open = true;
        PlaySound(sound, "Hit");
    } else if (name == "Shake") {
        PlaySound(sound, "Shake");
    } else if (name == "Fill") {
        PlaySound(sound, "Fill");
    }
}

// The slot is ignored, since the shuffle works on the whole board.
Korvane::Enumerator ShuffleBooster::SlotLogic(std::shared_ptr<Slot>) {
    const auto board = field();
    const auto mode = Gameplay();
    if (!board || !mode) co_return;
    if (mode->slots) position(mode->slots->edge.center());
    // The flag is shared because the animation's callback may outlive this routine. The callback
    // holds the booster weakly, so it does not keep it alive.
    const auto open = std::make_shared<bool>(false);
    const std::weak_ptr<ShuffleBooster> self = std::static_pointer_cast<ShuffleBooster>(shared_from_this());
    Callback onCallback = [self, open](const std::string& name) {
        if (const auto booster = self.lock()) booster->OnCallback(name, *open);
    };
    // The animation runs as a separate routine, which leaves this one free to go on at the opening
    // moment instead of at the animation's end.
    board->coroutine->Run(PlayAnimation(onCallback));
    while (!*open) co_yield nullptr;
    PlaySound(sound, "Fill");

    std::vector<std::shared_ptr<SimpleChip>> chips;
    if (mode->slots)
        for (const auto& [coordinate, slot] : mode->slots->all)
            if (slot && !slot->IsChained())
                if (auto chip = std::dynamic_pointer_cast<SimpleChip>(slot->GetCurrentContent()))
                    chips.push_back(std::move(chip));
    // The chips stay disabled while Shuffle works on them and are enabled again before they start
    // to move.
    for (const auto& chip : chips) chip->enabled(false);
    // One chip or none cannot change places: such a shuffle is not a use.
    if (chips.size() > 1 && mode->Shuffle(chips, true, false)) {
        // IsAutoredeem is false for this booster, so the spending happens here, after the shuffle
        // is known to have worked.
        BoosterServicesLink::UseIngameBooster(playLogNumber);
        Redeem();
    }
    if (events) events->onBoosterHit.Invoke();
    for (const auto& chip : chips) chip->enabled(true);

    std::vector<Korvane::Enumerator> moves;
    moves.reserve(chips.size());
    for (const auto& chip : chips) moves.push_back(MoveChip(chip));
    if (!moves.empty()) {
        Korvane::Enumerator together = Korvane::Coroutines::CoroutineExtensions::Parallel(std::move(moves));
        co_yield together;
    }
    PuzzleRun::maskSpreadReaction = true;
    mode->NextTask<GravityTask>();
}

Korvane::Enumerator ShuffleBooster::MoveChip(std::shared_ptr<SimpleChip> chip) {
    const auto board = field();
    if (!chip || !chip->slotModule || !board) co_return;
    // The chip still stands at its old place while its slot module gives the place it now belongs
    // to; the move closes that gap.
    const Engine::Vector2 start = chip->position();
    const Engine::Vector2 target = chip->slotModule->Position();
    const auto generator = random();
    // Delay and duration are drawn before the animated check, so the same random draws are made
    // whether or not the move is shown.
    const float delay = generator->Range(0.0f, 0.1f);
    static constexpr std::array<float, 2> durations{0.3f, 0.5f};
    const float duration = durations[static_cast<std::size_t>(generator->Range(0, 1))];
    const bool animated = !board->simulation || board->simulation->AllowToWait();
    if (animated) {
        Korvane::Enumerator pause(std::make_shared<Korvane::Coroutines::Wait>(delay));
        co_yield pause;
        float t = 0;
        while (t < 1) {
            // With a duration of 0.5 and a Delta of 0.125, t takes the values 0, 0.25, 0.5 and
            // 0.75, and the chip has covered 0, 0.0625, 0.5 and 0.9375 of the way.
            const float eased = std::clamp(EasingFunctions::InOutCubic(t), 0.0f, 1.0f);
            chip->position(start + (target - start) * eased);
            co_yield nullptr;
            const auto clock = time();
            // Without a clock the step is 1 divided by 0.3 or 0.5, which is above 1, so the loop
            // ends after one pass.
            t += (clock ? clock->Delta : 1.0f) / duration;
        }
    }
    // The loop stops before it draws t at 1, so the exact end position is set here. A move that is
    // not animated consists of this jump alone.
    chip->position(target);
    board->Explode(target, putChipBouncing);
}

void ShuffleBooster::Serialize(Korvane::Serialization::Writer& writer) const {
    FieldBoosterSlotBased::Serialize(writer);
    writer.Write("putChipBouncing", putChipBouncing);
}

void ShuffleBooster::Deserialize(const Korvane::Serialization::Reader& reader) {
    FieldBoosterSlotBased::Deserialize(reader);
    std::shared_ptr<ExplosionParameters> read;
    // A missing or null entry keeps the present parameters, so loading cannot leave the pointer
    // null.
    if (reader.Read("putChipBouncing", read) && read) putChipBouncing = std::move(read);
}

} // namespace KMatchThree::Core
