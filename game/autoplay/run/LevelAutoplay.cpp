#include "game/autoplay/run/LevelAutoplay.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/KRandom.h"
#include "framework/ui/pages/Page.h"
#include "game/autoplay/bots/AutoplayBot.h"
#include "game/autoplay/bots/BoosterHands.h"
#include "game/autoplay/bots/MoveSearch.h"
#include "game/board/events/LevelEvents.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"
#include "game/gameplay/tasks/WaitTask.h"
#include "game/levelscripts/limitations/LevelMovements.h"

#include <algorithm>
#include <array>

namespace KMatchThree::Autoplay {
namespace {

// A player who has tried the same refused move this often in a row has no move the board takes.
constexpr std::int32_t refusalLimit = 3;

} // namespace

std::string AutoplayResult::FinalLine() const {
    const char* outcome = !ended ? "stopped" : won ? "won" : "failed";
    return "level=" + levelID + " result=" + outcome + " moves=" + std::to_string(moves) +
           " score=" + std::to_string(score) + " stars=" + std::to_string(stars) + " frames=" + std::to_string(frames) +
           " hash=" + hash;
}

LevelAutoplay::LevelAutoplay(std::shared_ptr<Core::LevelScriptBase> levelScript, AutoplayOptions given)
    : script(std::move(levelScript)), options(std::move(given)) {
    result.levelID = script && script->ID ? *script->ID : std::string();
    if (!options.replay) {
        bot = AutoplayBot::Create(options.bot, options.seed.value_or(1));
        if (!bot) throw std::invalid_argument("unknown bot \"" + options.bot + "\"");
        if (options.boosters && !dynamic_cast<GreedyBot*>(bot.get()))
            throw std::invalid_argument("only the greedy bot uses boosters");
    }
}

LevelAutoplay::~LevelAutoplay() {
    countedBoard.reset();
    hands.reset();
    // The level space's camera goes with the space; a joined run belongs to the screens that opened it.
    if (!joined && level.space && !level.space->IsDestroyed()) level.space->Destroy();
}

void LevelAutoplay::Start() {
    const auto designs = script->GetDesigns();
    std::int64_t seed = designs.empty() || !designs.front() ? 1 : designs.front()->randomSeed;
    if (options.seed) {
        seed = *options.seed;
        for (const auto& design : designs)
            if (design) design->randomSeed = seed;
    }
    // The palette shuffle of random colour settings and every new space draw from the main generator.
    Korvane::Utilities::KRandom::main()->last(seed == 0 ? 1 : seed);
    // What only the general simulation shows draws from its own stream; seeded too, so that two
    // shown runs of one game also look the same.
    Korvane::Utilities::KRandom::display()->last(seed == 0 ? 1 : seed);
    LevelLaunch::InstallLevelPages();
    // Every run starts from the default page, as the first does: an earlier run's end page would end
    // this one at once, and a run that starts elsewhere would take another number of frames.
    if (const auto start = Korvane::UI::Page::GetDefault(); start && Korvane::UI::Page::GetCurrent() != start)
        start->Show(true);
    if (options.boosters && bot) {
        // A run starts as the level-entry panel leaves it: nothing chosen but the bot's own choice.
        Core::LevelBooster::useBoosterIDs.clear();
        Core::LevelBooster::freeBoosterIDs.clear();
        Core::LevelBooster::infiniteBoosterIDs.clear();
        hands = std::make_unique<BoosterHands>();
        result.preLevelBooster = BoosterHands::ChoosePreLevel();
    }
    level = LevelLaunch::Open(script, options.fast);
    result.hash = hash.ToString();
}

void LevelAutoplay::Finish(bool won, std::string reason) {
    finished = true;
    if (hands) result.boosterUses = hands->used;
    result.won = won;
    result.ended = reason.empty();
    result.stopReason = std::move(reason);
    if (const auto score = level.space ? level.space->context()->Get<Core::Score>() : nullptr) {
        result.score = score->value;
        result.stars = score->StarCount();
    }
    hash.AddNumber(result.score);
    hash.AddNumber(result.moves);
    hash.AddNumber(won ? 1 : 0);
    result.hash = hash.ToString();
}

void LevelAutoplay::Join(OpenLevel running) {
    level = std::move(running);
    joined = true;
    result.hash = hash.ToString();
}

bool LevelAutoplay::Ended(std::string_view page) {
    if (finished) return true;
    if (page == "LevelComplete") {
        Finish(true);
    } else if (page == "LevelFailed") {
        Finish(false);
    } else if (!level.space || level.space->IsDestroyed()) {
        Finish(false, "the level space closed without a result");
    }
    return finished;
}

void LevelAutoplay::AnswerContinue() {
    const auto gameplay = level.Gameplay();
    if (options.acceptContinue && continues < AutoplayOptions::maxContinues) {
        ++continues;
        ++Core::PuzzleRun::continueCount;
        for (const auto& movements : level.space->context()->GetAll<Core::LevelMovements>())
            movements->AddMoveLeft(AutoplayOptions::continueMoves);
    } else {
        Core::PuzzleRun::continueCount = -1;
    }
    if (const auto field = Korvane::UI::Page::Get("Field")) field->Show(false);
    if (gameplay) gameplay->NextTask<Core::WaitTask>();
}

void LevelAutoplay::NoteTurn(const Core::LevelGameplay& gameplay) {
    if (notedTurns == gameplay.turns) return;
    notedTurns = gameplay.turns;
    refusedInARow = 0;
    hash.AddState(gameplay, level.space->context().get());
    hash.WriteTo(result.hash);
    result.moves = gameplay.turns;
    if (gameplay.score) result.score = gameplay.score->value;
}

bool LevelAutoplay::MakeMove(Core::LevelGameplay& gameplay) {
    const auto swap = Korvane::KindCast<Core::MatchThreeGameplay>(&gameplay);
    if (swap && swap->swapping) return true;
    if (refusedInARow >= refusalLimit && !Core::PuzzleRun::skipTutorial) {
        // A tutorial step that holds the board for a booster takes no swap; the bot, which uses no
        // boosters there, presses its Skip as a player would.
        Core::PuzzleRun::skipTutorial = true;
        refusedInARow = 0;
        return true;
    }
    if (refusedInARow >= refusalLimit) {
        Finish(false, "the board refused the same move " + std::to_string(refusalLimit) + " times");
        return false;
    }
    PlayedMove move;
    if (options.replay) {
        if (replayed >= options.replay->size()) {
            Finish(false, "the replayed moves are used up");
            return false;
        }
        move = (*options.replay)[replayed++];
    } else {
        // The swap mode's moves are read as its search rates them and only the chosen one becomes a
        // finger's path: a list of slots for every move, every turn, is what the search spends most on
        // after the rating itself.
        std::vector<Core::MatchThreeMove> swaps;
        std::vector<CandidateMove> moves;
        ratings.clear();
        if (swap) {
            swaps = swap->RateMoves();
            for (const Core::MatchThreeMove& rated : swaps) ratings.push_back(rated.potencial);
        } else {
            moves = MoveSearch::Find(gameplay);
            for (const CandidateMove& candidate : moves) ratings.push_back(candidate.rating);
        }
        // No move is worth anything: a player reaches for a booster instead.
        if (hands && (ratings.empty() || *std::max_element(ratings.begin(), ratings.end()) <= 0) &&
            hands->Activate(gameplay))
            return true;
        const auto chosen = bot->Choose(ratings);
        if (!chosen) {
            Finish(false, "the bot found no move");
            return false;
        }
        move = swap ? PlayedMove{swaps[*chosen].A, swaps[*chosen].B} : moves[*chosen].move;
    }
    stops.clear();
    for (const auto& coordinate : move.slots) {
        const auto slot = gameplay.slots ? gameplay.slots->FindSlot(coordinate) : nullptr;
        if (!slot) {
            Finish(false, "a move names a slot the board does not have");
            return false;
        }
        stops.push_back(ScreenOf(*slot));
    }
    result.played.push_back(std::move(move));
    ++refusedInARow;
    movedInWait = *waits;
    turnsAtMove = gameplay.turns;
    framesSinceMove = 0;
    // The fast simulation shows nothing, so its finger reaches each stop a frame after the last: the board
    // reads the same path, and takes the same move, from fewer frames.
    if (stops.size() == 1)
        finger.Tap(stops.front());
    else if (swap)
        finger.Follow(std::array{stops.front(), stops.back()}, options.fast ? 1 : Finger::slideFrames);
    else
        finger.Follow(stops, options.fast ? 1 : Finger::chainFrames);
    finger.Step();
    return true;
}

Engine::Vector2 LevelAutoplay::ScreenOf(const Core::Slot& slot) const {
    const Engine::Vector2 world = level.space->clickables.GetWorldPoint(slot.position());
    const auto camera = level.Camera();
    const Engine::Vector3 point = camera ? camera->WorldToScreenPoint({world.x, world.y, 0}) : Engine::Vector3{};
    return {point.x, point.y};
}

bool LevelAutoplay::BeforeFrame() {
    if (finger.Busy()) {
        finger.Step();
        return true;
    }
    // The page and the board are looked up once a frame: the bot asks them every frame of a level, and
    // reads the page's ID where it stands.
    const auto current = Korvane::UI::Page::GetCurrent();
    const std::string_view page = current ? std::string_view(current->id) : std::string_view();
    if (Ended(page)) return false;
    if (page == "LevelContinue") {
        AnswerContinue();
        return true;
    }
    const auto board = level.Board();
    const auto gameplay = board ? Korvane::KindPointerCast<Core::LevelGameplay>(board->gameplay) : nullptr;
    if (gameplay) result.moves = gameplay->turns;
    if (!gameplay || !gameplay->IsWaitingForPlayerTurn()) return true;
    if (const auto swap = Korvane::KindCast<Core::MatchThreeGameplay>(gameplay.get()); swap && swap->swapping)
        return true;
    if (hands) {
        if (const auto target = hands->PendingTarget(*gameplay)) {
            finger.Tap(ScreenOf(*target));
            finger.Step();
            return true;
        }
        if (hands->Busy()) return true;
    }
    CountWaits(board);
    if (MoveUnanswered(*gameplay)) return true;
    NoteTurn(*gameplay);
    return MakeMove(*gameplay);
}

void LevelAutoplay::CountWaits(const std::shared_ptr<Field>& board) {
    if (!board || board == countedBoard) return;
    countedBoard = board;
    // A wait task is already running when the board is first seen waiting: it counts as the first.
    ++*waits;
    board->events->onStartTask.Add([counter = waits](const std::shared_ptr<Core::LevelGameplayTask>& task) {
        if (Korvane::KindCast<Core::WaitTask>(task.get())) ++*counter;
    });
}

// After a move the wait task goes on for a frame or two: the board either takes the move (the turn is
// counted and a new wait comes) or swaps back, and only then may the finger try again.
bool LevelAutoplay::MoveUnanswered(const Core::LevelGameplay& gameplay) {
    if (movedInWait != *waits) return false;
    if (gameplay.turns != turnsAtMove) return true;
    return ++framesSinceMove < 3;
}

AutoplayResult LevelAutoplay::Play(std::shared_ptr<Core::LevelScriptBase> script, const AutoplayOptions& options) {
    Engine::ManualWallClock clock = Engine::ManualWallClock::StartingNow();
    LevelAutoplay autoplay(std::move(script), options);
    autoplay.Start();
    long long frames = 0;
    while (frames < options.frameLimit && autoplay.BeforeFrame()) {
        Engine::PlayerLoop::RunFrame(options.frameStep);
        clock.AdvanceSeconds(options.frameStep);
        ++frames;
    }
    if (!autoplay.finished) autoplay.Finish(false, "the frame limit was reached");
    autoplay.result.frames = frames;
    if (options.atEnd) options.atEnd();
    return autoplay.result;
}

} // namespace KMatchThree::Autoplay
