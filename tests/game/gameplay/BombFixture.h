#pragma once

#include "tests/game/gameplay/SwapFixture.h"

#include "game/board/events/PuzzleSimulation.h"
#include "game/board/matching/MatchingPool.h"
#include "game/gameplay/mixes/BombEffects.h"
#include "game/gameplay/tasks/MatchingTask.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MatchTest {

/// An effect of the tests: it lives a number of frames, asks a homing flight for its target every
/// frame, then calls the arrival and completion actions of its records in their order and ends.
class FakeEffect final : public LevelContent {
public:
    std::type_index GetContentBaseType() const override { return typeid(FakeEffect); }
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override {
        LevelContent::OnAddToSpace(target);
        RunOnField(Fly());
    }
    DestroyingEffectCallbacks records;
    int frames = 3;
    std::vector<Engine::Vector2> aims;

private:
    Korvane::Enumerator Fly() {
        for (int frame = 0; frame < frames; ++frame) {
            for (const auto& record : records)
                if (const auto homing = std::dynamic_pointer_cast<HomingFlightRecord>(record);
                    homing && homing->pullTarget)
                    aims.push_back(homing->pullTarget());
            co_yield nullptr;
        }
        for (const auto& record : records) {
            if (const auto node = std::dynamic_pointer_cast<NodeTargetRecord>(record); node && node->onReachTarget)
                node->onReachTarget();
            if (const auto done = std::dynamic_pointer_cast<CompletionRecord>(record); done && done->onComplete)
                done->onComplete();
            if (const auto homing = std::dynamic_pointer_cast<HomingFlightRecord>(record); homing && homing->onComplete)
                homing->onComplete();
        }
        Kill();
    }
};

/// The swap board with the effects of bombs and mixes recorded: every emitted name, and, while
/// flying is on, a fake effect for every emit.
class BombFixture : public SwapFixture {
public:
    void SetUp() override {
        SwapFixture::SetUp();
        Korvane::TypeRegistry::Instance().Register<FakeEffect, LevelContent>("Test.FakeEffect");
        BombEffects::SetEmitter([this](const std::shared_ptr<KMatchThree::Field>& board, const std::string& name,
                                       Engine::Vector2 position, const DestroyingEffectCallbacks& records) {
            emitted.push_back(name);
            emittedRecords.push_back(records);
            if (flightFrames < 0) return std::shared_ptr<LevelContent>();
            auto effect = std::make_shared<FakeEffect>();
            effect->records = records;
            effect->frames = flightFrames;
            effect->position(position);
            board->AddContent(effect);
            flights.push_back(effect);
            return std::static_pointer_cast<LevelContent>(effect);
        });
    }
    void TearDown() override {
        BombEffects::SetEmitter({});
        flights.clear();
        emittedRecords.clear();
        SwapFixture::TearDown();
    }

    /// Enters a piece and places it on the slot in place of what stands there.
    template <class T>
    std::shared_ptr<T> PutPiece(int x, int y, const std::string& id, ItemColorInfo colour,
                                const std::function<void(T&)>& beforeEntry = {}) {
        const auto slot = At(x, y);
        if (const auto old = slot->currentContent) {
            old->BreakParent();
            old->Kill();
        }
        auto piece = std::make_shared<T>();
        piece->ID(id);
        piece->SetColorInfo(colour);
        piece->destroyingDelay = 0;
        if (beforeEntry) beforeEntry(*piece);
        field->AddContent(piece);
        slot->AddContent(piece);
        return piece;
    }

    /// Sets off the pieces of the slots as the player would, then steps until the turn is over.
    bool Detonate(const std::vector<std::shared_ptr<Slot>>& slotsToHit, int limit = 600) {
        field->coroutine->Run(PlayerHit(slotsToHit));
        for (int frame = 0; frame < 10 && mode->IsWaitingForPlayerTurn(); ++frame) Frame();
        return Settle(limit);
    }
    /// Queues a matching and hits the slots' contents for the player inside it.
    Korvane::Enumerator PlayerHit(std::vector<std::shared_ptr<Slot>> slotsToHit) {
        mode->NextTask<MatchingTask>();
        const auto pool = MatchingPool::Get(field->fieldContext);
        Korvane::Enumerator open = pool->WaitOpen();
        co_yield open;
        const auto ticket = pool->Use();
        const auto hit = HitContext::Create(field->fieldContext, slotsToHit, HitReason::Player);
        for (const auto& slot : slotsToHit)
            if (slot->currentContent) slot->currentContent->HitAndScore(hit);
        ticket->Dispose();
    }

    /// Steps until the turn is over: the player's turn is awaited, or the small board has no move
    /// left and the level failed, with every chip at rest.
    bool Quiet(int limit = 1200) {
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            const bool over = mode->IsWaitingForPlayerTurn() || mode->IsLevelFailed();
            if (over && !mode->swapping && Resting() && MatchingPool::Get(field->fieldContext)->IsEmpty()) return true;
        }
        ADD_FAILURE() << "waiting " << mode->IsWaitingForPlayerTurn() << " failed " << mode->IsLevelFailed()
                      << " swapping " << mode->swapping << " resting " << Resting() << " pool empty "
                      << MatchingPool::Get(field->fieldContext)->IsEmpty() << " task "
                      << (mode->currentTask ? mode->currentTask->ToString() : "none");
        return false;
    }
    /// Steps through a swap that made a mix and the turn it set off.
    bool AfterMix(int limit = 1200) {
        WhileSwapping();
        for (int frame = 0; frame < 10 && mode->IsWaitingForPlayerTurn(); ++frame) Frame();
        return Quiet(limit);
    }

    /// The contents of the slots now, by coordinate.
    std::vector<std::shared_ptr<SlotContent>> Alive(const std::vector<std::shared_ptr<SlotContent>>& contents) const {
        std::vector<std::shared_ptr<SlotContent>> alive;
        for (const auto& content : contents)
            if (content && content->IsAlive()) alive.push_back(content);
        return alive;
    }

    /// Frames a fake effect lives; below 0 no effect is made at all.
    int flightFrames = -1;
    std::vector<std::string> emitted;
    std::vector<DestroyingEffectCallbacks> emittedRecords;
    std::vector<std::shared_ptr<FakeEffect>> flights;
};

} // namespace MatchTest
