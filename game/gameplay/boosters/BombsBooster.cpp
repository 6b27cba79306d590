/*
 * Swaps random plain chips for power-ups in one coroutine run. Logic waits for the field, borrows
 * the board through an external task and only then collects the target slots, from which PlaceBomb
 * draws. BoardLoan lives in the coroutine, so the task is disposed of on a normal end and on early
 * destruction alike. After the last placement the board is returned, the booster spent, control
 * set up again and a matching queued.
 */
#include "game/gameplay/boosters/BombsBooster.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/Waits.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/values/KRandomExtensions.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/field/Field.h"
#include "game/board/powerups/BombChipBase.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/ExternalTask.h"
#include "game/gameplay/tasks/MatchingTask.h"

namespace KMatchThree::Core {
namespace {

using Korvane::Utilities::KRandomExtensions;

// Hands the board back however the placement ends: a level left mid-placement must not leave the
// wait task waiting for a borrower that is gone.
class BoardLoan {
public:
    explicit BoardLoan(std::shared_ptr<ExternalTask> borrowed) : task(std::move(borrowed)) {}
    BoardLoan(const BoardLoan&) = delete;
    BoardLoan& operator=(const BoardLoan&) = delete;
    ~BoardLoan() { Return(); }
    // May be called more than once: the reset leaves the destructor nothing to dispose of after an
    // explicit return.
    void Return() {
        if (task) task->Dispose();
        task.reset();
    }

private:
    std::shared_ptr<ExternalTask> task;
};

// A board without a simulation counts as one that may wait.
bool MayWait(const Field& board) { return !board.simulation || board.simulation->AllowToWait(); }

} // namespace

BombsBooster::BombsBooster() : spawnExplosion(std::make_shared<ExplosionParameters>()) {}

void BombsBooster::PlaceBomb(Field& board, const std::string& bombID, std::vector<std::shared_ptr<Slot>>& targets,
                             const std::shared_ptr<Korvane::Utilities::KRandom>& generator) const {
    // An unknown ID is skipped before a slot is drawn, so no chip is lost to it.
    const auto prototype = LevelContent::GetItem<BombChipBase>(bombID);
    if (!prototype) return;
    const auto slot = KRandomExtensions::GrabRandom(targets, generator);
    if (!slot) return;
    // Taken while the old chip is still in the slot, because a coloured power-up inherits it
    // below.
    const ItemColorInfo colour = slot->GetCurrentColor();
    if (const auto& current = slot->GetCurrentContent()) current->HideAndKill();
    auto bomb = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
    if (!bomb) return;
    // Only a prototype that implements IColored receives the chip's colour; other power-ups stay
    // as cloned.
    if (dynamic_cast<const IColored*>(bomb.get())) {
        ColoredVariable variable;
        variable.info = colour;
        bomb->SetupVariable(variable);
    }
    // Marks the power-up as made by a script, one of the kinds that BombsBonus sets off at the end
    // of the level.
    bomb->emitType = EmitType::Script;
    board.AddContent(bomb);
    board.Explode(slot->position(), spawnExplosion);
    slot->AddContent(bomb);
    bomb->localPosition(Engine::Vector2::zero());
}

Korvane::Enumerator BombsBooster::Logic() {
    const auto level = space();
    const auto levelContext = level ? level->context() : nullptr;
    if (!levelContext) co_return;
    auto board = levelContext->Get<Field>();
    while (!board) {
        co_yield nullptr;
        board = levelContext->Get<Field>();
    }
    const auto mode = std::dynamic_pointer_cast<LevelGameplay>(board->gameplay);
    if (!mode) co_return;
    const auto task = mode->NewExternalTask();
    // Declared before the first wait on the task, so destroying the suspended coroutine still
    // disposes of it.
    BoardLoan loan(task);
    Korvane::Enumerator access = task->WaitAccess();
    co_yield access;
    // Collected after access is granted, since slots chosen earlier could have changed during the
    // wait.
    auto targets = EligibleSlots(*board);
    mode->ClearControl();
    // One draw from the main generator seeds a private one, so the main sequence advances by a
    // single step however many power-ups are placed.
    const auto generator = std::make_shared<Korvane::Utilities::KRandom>(Korvane::Utilities::KRandom::main()->Next());

    // Gives 0.2 seconds between placements, or an empty routine when the board may not wait; the
    // callers test for that and go on without yielding.
    const auto pause = [&board]() -> Korvane::Enumerator {
        if (!MayWait(*board)) return {};
        return Korvane::Enumerator(std::make_shared<Korvane::Coroutines::Wait>(0.2f));
    };
    if (makeRandomOne) {
        if (!bombIDs.empty()) {
            const std::string chosen = KRandomExtensions::GetRandom(bombIDs, generator);
            if (!targets.empty()) {
                PlaceBomb(*board, chosen, targets, generator);
                Korvane::Enumerator wait = pause();
                if (wait) co_yield wait;
            }
        }
    } else {
        for (const auto& bombID : bombIDs) {
            if (targets.empty()) break;
            PlaceBomb(*board, bombID, targets, generator);
            Korvane::Enumerator wait = pause();
            if (wait) co_yield wait;
        }
    }
    loan.Return();
    Redeem();
    mode->SetupControl();
    mode->NextTask<MatchingTask>();
}

void BombsBooster::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelBooster::Serialize(writer);
    writer.Write("makeRandomOne", makeRandomOne);
    writer.Write("bombs", bombIDs);
    writer.Write("explosion", spawnExplosion);
}

void BombsBooster::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelBooster::Deserialize(reader);
    reader.Read("makeRandomOne", makeRandomOne);
    // The check keeps the present list when the key is missing, instead of replacing it with an
    // empty one.
    if (reader.FindEntry("bombs")) bombIDs = reader.ReadCollection<std::string>("bombs").ToVector();
    // Read into a temporary so that a missing or null entry leaves the constructor's explosion in
    // place.
    std::shared_ptr<ExplosionParameters> read;
    if (reader.Read("explosion", read) && read) spawnExplosion = std::move(read);
}

} // namespace KMatchThree::Core
