/*
 * Turns the moves left at the end of a level into power-ups on the board and then sets them off
 * one by one. OnAddToSpace gathers the prototypes, Logic spends the moves on random default chips
 * and starts Detonation on the board's coroutine, and Detonation hits counted power-ups until none
 * is left or the player skips. The two phases share the slot registry, the skip flag and bFinish,
 * which Logic clears and Detonation sets. Waits happen only where the simulation allows them, so
 * the same steps also run without pauses.
 */
#include "game/gameplay/bonus/BombsBonus.h"

#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/values/KRandomExtensions.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/audio/ContentSound.h"
#include "game/board/field/Field.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/pieces/Chip.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/tap/PowerUpPreview.h"
#include "game/gameplay/tasks/MatchingTask.h"

#include <algorithm>
#include <limits>

namespace KMatchThree::Core {

using Korvane::Utilities::KRandomExtensions;

namespace {

bool AnyDestroying(const std::shared_ptr<Slots>& registry) {
    if (!registry) return false;
    for (const auto& [coordinate, slot] : registry->all)
        if (slot)
            for (const auto& content : slot->GetAllContent())
                if (content && content->destroying) return true;
    return false;
}

std::int32_t LevelNumberOf(const std::shared_ptr<Korvane::Spaces::Space>& space) {
    const auto spaceContext = space ? space->context() : nullptr;
    const auto ordered =
        spaceContext ? std::dynamic_pointer_cast<LevelScriptOrdered>(spaceContext->GetArgument<LevelScriptBase>())
                     : nullptr;
    // A level without an ordered script counts as number 0.
    return ordered ? ordered->order : 0;
}

} // namespace

BombsBonus::BombsBonus() : explosion(std::make_shared<ExplosionParameters>()) {}

std::shared_ptr<LevelGameplay> BombsBonus::Gameplay() const {
    return std::dynamic_pointer_cast<LevelGameplay>(gameplay());
}

void BombsBonus::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    CompleteBonus::OnAddToSpace(target);
    // The registry is held weakly, so each later use locks it and must cope with its being gone.
    if (const auto own = context()) slots = own->GetArgument<Slots>();
    // Clearing first keeps a second adding from doubling the prototypes. The IDs must already be
    // read by now, because only storage chips whose ID is listed are taken.
    bombs.clear();
    for (const auto& item : LevelContent::storage().items()) {
        auto chip = std::dynamic_pointer_cast<Chip>(item);
        if (!chip || !PowerUpPreview::IsPowerUp(chip.get())) continue;
        if (std::find(bombIDs.begin(), bombIDs.end(), chip->ID()) != bombIDs.end()) bombs.push_back(chip);
    }
}

std::vector<std::shared_ptr<SlotContent>> BombsBonus::CountedPowerUps() const {
    std::vector<std::shared_ptr<SlotContent>> found;
    const auto registry = slots.lock();
    if (!registry) return found;
    for (const auto& [coordinate, slot] : registry->all) {
        const auto& content = slot ? slot->currentContent : nullptr;
        if (!content || !content->isVisible() || !PowerUpPreview::IsPowerUp(content.get())) continue;
        if (content->destroying || !Counts(static_cast<std::int32_t>(content->emitType))) continue;
        // A power-up over several slots is one candidate.
        if (std::find(found.begin(), found.end(), content) == found.end()) found.push_back(content);
    }
    return found;
}

bool BombsBonus::IsComplete() const {
    // Without a prototype to place there is nothing to convert the moves into.
    if (bFinish || bombIDs.empty() || bombs.empty()) return true;
    // While the mode still allows moves the bonus is not complete, even if the board holds no
    // power-up yet.
    if (const auto mode = Gameplay(); mode && mode->AllowToMove()) return false;
    return CountedPowerUps().empty();
}

void BombsBonus::PlayBonusMoves() const {
    if (const auto sound = Korvane::Utilities::ObjectTag::Get<Korvane::ContentSound>("Sound"))
        sound->Play("BonusMoves");
}

// Accounts for one leftover move, whether or not a power-up is placed for it.
void BombsBonus::CountMove() const {
    const auto mode = Gameplay();
    if (!mode) return;
    mode->OnNextTurnBonus();
    if (mode->score) mode->score->AddScore(bonusScore);
}

bool BombsBonus::MayWait() const {
    const auto board = field();
    return board && board->simulation && board->simulation->AllowToWait() && time();
}

Korvane::Enumerator BombsBonus::Logic() {
    bFinish = false;
    const auto registry = slots.lock();
    const auto mode = Gameplay();
    const auto board = field();
    if (!registry || !mode || !board) co_return;
    // Slots are collected once, before the first move is spent; the content of a slot is read
    // again when that slot is drawn.
    std::vector<std::shared_ptr<Slot>> targets;
    for (const auto& [coordinate, slot] : registry->all)
        if (const auto chip = std::dynamic_pointer_cast<Chip>(slot->currentContent); chip && chip->IsDefault())
            targets.push_back(slot);
    const std::int32_t movesLeft = GetBonusUnits(std::numeric_limits<std::int32_t>::max());

    for (std::int32_t move = 0; move < movesLeft; ++move) {
        CountMove();
        if (IsSkip) {
            // A skip still counts the remaining moves, so the score does not suffer: with 5 moves
            // and a skip at index 2, this loop counts indexes 3 and 4. Nothing more is placed, and
            // the sound plays once for all of them.
            for (std::int32_t rest = move + 1; rest < movesLeft; ++rest) CountMove();
            PlayBonusMoves();
            break;
        }
        float pause = 0.1f;
        if (targets.empty()) {
            PlayBonusMoves();
            pause = 0.03f;
        } else {
            const auto slot = KRandomExtensions::GrabRandom(targets, random());
            if (!slot || !slot->IsAlive()) continue;
            const auto prototype = KRandomExtensions::GetRandom(bombs, random());
            if (!prototype) break;
            // The colour is read before Kill, while the old chip is still intact, and is handed to
            // the power-up below only when it is a known one.
            ItemColorInfo colour = ItemColorInfo::None;
            if (const auto& content = slot->currentContent) {
                if (dynamic_cast<const IColored*>(content.get())) colour = content->colorInfo();
                content->Kill();
            }
            // A clone goes onto the board, because the prototype belongs to the content storage
            // and may be drawn again for a later move.
            auto bomb = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
            if (colour.type == ItemColor::Known) {
                ColoredVariable variable;
                variable.info = colour;
                bomb->SetupVariable(variable);
            }
            // CountedPowerUps passes this emit type to Counts when it decides whether the power-up
            // is a candidate.
            bomb->emitType = EmitType::Script;
            board->AddContent(bomb);
            slot->AddContent(bomb);
            bomb->localPosition(Engine::Vector2::zero());
            board->Explode(slot->position(), explosion);
        }
        // A placed power-up is followed by a pause of 0.1, a move without a target by 0.03.
        if (MayWait()) {
            Korvane::Enumerator wait = time()->Wait(pause);
            co_yield wait;
        }
    }
    mode->matchDate(mode->matchDate() + 1);
    // Logic ends here without waiting for the detonation, so bFinish is still false when it
    // returns.
    board->coroutine->Run(Detonation());
}

Korvane::Enumerator BombsBonus::Detonation() {
    const auto mode = Gameplay();
    if (!mode) co_return;
    mode->NextTask<MatchingTask>();
    const auto pool = MatchingPool::Get(context());
    Korvane::Enumerator open = pool->WaitOpen();
    co_yield open;
    // The ticket is held through all the hits and the waits between them, and is disposed of only
    // when the loop finishes.
    const auto ticket = pool->Use();
    while (true) {
        // The list is built anew each round, since one hit can destroy other candidates. An empty
        // draw is the normal end; a skip ends the loop with power-ups still standing.
        const auto candidates = CountedPowerUps();
        const auto drawn = KRandomExtensions::GetRandom(candidates, random());
        if (!drawn || IsSkip) {
            bFinish = true;
            // True for orders below 4, which includes the 0 of a level without an ordered script.
            PuzzleRun::IsBonusTime = LevelNumberOf(space()) < 4;
            ticket->Dispose();
            co_return;
        }
        const auto slot = drawn->slotModule ? drawn->slotModule->Slot() : nullptr;
        // The clock is null when waiting is not allowed; the start time is then unused and the
        // spacing below is skipped.
        const auto clock = MayWait() ? time() : nullptr;
        const float struck = clock ? clock->AbsoluteTime : 0.0f;
        drawn->HitAndScore(HitContext::Create(context(), slot, HitReason::Reaction));
        mode->matchDate(mode->matchDate() + 1);
        // Which power-ups the next draw sees must not follow the frame rate: the one drawn has gone
        // off, and whatever it struck has gone too, before the next is drawn, in both simulations.
        // The general one still spaces the set-offs by at least the twentieth of a second.
        while ((drawn->IsAlive() || AnyDestroying(slots.lock())) && !IsSkip) co_yield nullptr;
        if (clock && clock->AbsoluteTime - struck < 0.05f) {
            // Only the remainder is waited: if the hit took 0.02 to settle, 0.03 is added.
            Korvane::Enumerator wait = clock->Wait(0.05f - (clock->AbsoluteTime - struck));
            co_yield wait;
        }
    }
}

void BombsBonus::Serialize(Korvane::Serialization::Writer& writer) const {
    CompleteBonus::Serialize(writer);
    writer.Write("count", count);
    writer.Write("bonusScore", bonusScore);
    // Just the IDs are stored; the prototypes are looked up again in OnAddToSpace.
    writer.Write("bombs", bombIDs);
    writer.Write("explosion", explosion);
}

void BombsBonus::Deserialize(const Korvane::Serialization::Reader& reader) {
    CompleteBonus::Deserialize(reader);
    reader.Read("count", count);
    reader.Read("bonusScore", bonusScore);
    // The assignment replaces the whole list, so an absent key must leave the present IDs alone.
    if (reader.FindEntry("bombs")) bombIDs = reader.ReadCollection<std::string>("bombs").ToVector();
    std::shared_ptr<ExplosionParameters> read;
    // Reading into a local keeps the existing parameters when the key is missing or null, so the
    // pointer made in the constructor is never replaced by none.
    if (reader.Read("explosion", read) && read) explosion = std::move(read);
}

} // namespace KMatchThree::Core
