/*
 * Pins down the life of a GameEntity: which hooks run, and in what order, when it joins a context,
 * is enabled, is killed or leaves a space. Most tests record the hooks as strings and compare the
 * whole sequence, so an extra or repeated call fails as surely as a missing one. Several leave the
 * context with the only reference, so Kill has to outlast the entity's removal from it. The later
 * tests cover modules, matching by content, the UI refresh hook and updating once per pass.
 */
#include "framework/core/entities/GameEntity.h"

#include "engine/platform/Debug.h"
#include "framework/core/behaviours/UIRefreshLink.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/jobs/SelfUpdateJob.h"
#include "framework/core/spaces/Space.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Korvane::GameEntity;
using Korvane::ContentManager::LiveContext;

// Records every hook, and whether the entity still converted to true inside it.
struct TracedEntity : GameEntity {
    void Initialize() override { trace.push_back("Initialize"); }
    // "(stored)" means that enabled() already gives the new value inside the hook: true here,
    // false in OnDisable.
    void OnEnable() override { trace.push_back(enabled() ? "OnEnable(stored)" : "OnEnable"); }
    void OnDisable() override { trace.push_back(enabled() ? "OnDisable" : "OnDisable(stored)"); }
    void OnKill() override { trace.push_back(*this ? "OnKill(alive)" : "OnKill"); }
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override {
        // The base version has to run as well, since it is what reports the leave to the UI
        // refresh hook.
        GameEntity::OnRemoveFromSpace(target);
        removedFrom = target.get();
        trace.push_back("OnRemoveFromSpace");
    }
    std::vector<std::string> trace;
    // Kept only to compare addresses and never dereferenced, so it need not keep the space alive.
    const void* removedFrom = nullptr;
};
struct Piece : GameEntity {};

struct Health : Korvane::Module {
    int points = 3;
};
struct Armour : Korvane::Module {};

struct BoardSpace : Korvane::Spaces::Space {
    // The co_return makes this a coroutine, one that ends without yielding a step.
    Korvane::Enumerator Complete() override { co_return; }
};

TEST(GameEntityTest, KillRunsItsStepsInOrderOnceAndStaysAliveUntilTheEnd) {
    const auto context = LiveContext::Create("Entities");
    const auto entity = std::make_shared<TracedEntity>();
    TracedEntity* const raw = entity.get();
    // The handlers capture a raw pointer: a shared_ptr stored in the entity's own event would make
    // the entity own itself and never be freed.
    entity->onKill.Add([raw] { raw->trace.push_back(*raw ? "onKill(alive)" : "onKill"); });
    context->onRemove.Add([raw](const LiveContext::Item&) { raw->trace.push_back("onRemove"); });
    context->Add(entity);

    entity->Kill();
    entity->Kill();

    // "Initialize" comes from joining the context. The rest is one Kill: out of the context first,
    // then the onKill handlers, then the OnKill hook, with the entity still converting to true in
    // both. The second Kill adds nothing, and no enable or space hook shows because the entity was
    // neither enabled nor in a space.
    EXPECT_EQ(entity->trace, (std::vector<std::string>{"Initialize", "onRemove", "onKill(alive)", "OnKill(alive)"}));
    EXPECT_TRUE(entity->isKilled());
    EXPECT_FALSE(*entity);
    EXPECT_FALSE(Korvane::IsAlive(entity));
    EXPECT_EQ(entity->context(), context) << "Kill keeps the back reference";
    EXPECT_FALSE(Korvane::IsAlive(nullptr));
}

TEST(GameEntityTest, AThrowingKillHandlerIsLoggedAndTheOtherHandlersAndOnKillStillRun) {
    Engine::Debug::SetEchoToStandardError(false);
    const Engine::LogCapture log;
    const auto context = LiveContext::Create("Entities");
    const auto entity = std::make_shared<TracedEntity>();
    TracedEntity* const raw = entity.get();
    entity->onKill.Add([raw] { raw->trace.push_back("first"); });
    // Stands between two recording handlers, so the trace shows that the one after it still runs.
    entity->onKill.Add([] { throw std::runtime_error("kill handler failed"); });
    entity->onKill.Add([raw] { raw->trace.push_back("third"); });
    context->Add(entity);
    entity->Kill();
    Engine::Debug::SetEchoToStandardError(true);
    EXPECT_EQ(entity->trace, (std::vector<std::string>{"Initialize", "first", "third", "OnKill(alive)"}));
    EXPECT_TRUE(entity->isKilled());
    EXPECT_FALSE(context->Contains(entity));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "kill handler failed"));
}

TEST(GameEntityTest, KillKeepsTheEntityAliveWhenTheContextHeldTheLastReference) {
    const auto context = LiveContext::Create("Entities");
    auto entity = std::make_shared<TracedEntity>();
    TracedEntity* const raw = entity.get();
    const std::weak_ptr<TracedEntity> watch = entity;
    std::size_t seen = 0;
    // Written to a local of the test, because the entity and its trace are gone once Kill returns.
    // The size is 1 at this point: "Initialize" is recorded, "OnKill" is still to come.
    entity->onKill.Add([raw, &seen] { seen = raw->trace.size(); });
    context->Add(entity);
    entity.reset();
    raw->Kill(); // the context's removal drops the last reference half way through
    EXPECT_EQ(seen, 1u);
    // Whatever keeps the entity alive during Kill must let go at the end; a reference left behind
    // would show here.
    EXPECT_TRUE(watch.expired());
}

TEST(GameEntityTest, KillingFromInsideTheOwnKillHookDoesNotRecurse) {
    const auto context = LiveContext::Create("Entities");
    auto entity = std::make_shared<TracedEntity>();
    TracedEntity* const raw = entity.get();
    int hooks = 0;
    entity->onKill.Add([raw, &hooks] {
        ++hooks;
        // Kills the entity again while its first Kill is still running. A count of 1 shows that
        // the nested call returns without starting the steps over.
        raw->Kill();
    });
    context->Add(entity);
    entity.reset(); // the context holds the only reference
    context->Destroy();
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(context->Count<GameEntity>(), 0);
}

TEST(GameEntityTest, KillFindsTheSpaceOfItsContextWhenItWasNeverAddedToOne) {
    const auto space = Korvane::Spaces::Space::Create<BoardSpace>();
    const auto context = space->GetContext();
    const auto entity = std::make_shared<TracedEntity>();
    // Added to the context alone, never to the space, so Kill can reach the space only by way of
    // the context.
    context->Add(entity);
    entity->enabled(true);
    // Drops "Initialize" and the enable entry, so that the list below holds only what Kill caused.
    entity->trace.clear();

    entity->Kill();

    EXPECT_EQ(entity->removedFrom, space.get());
    space->Destroy();
    // Compared after the space is destroyed, which also shows that its destruction runs no further
    // hooks on an entity already killed.
    EXPECT_EQ(entity->trace, (std::vector<std::string>{"OnDisable(stored)", "OnRemoveFromSpace", "OnKill(alive)"}));
    EXPECT_FALSE(entity->enabled());
}

TEST(GameEntityTest, EnabledStoresFirstAndIgnoresTheCurrentValue) {
    TracedEntity entity;
    entity.enabled(false);
    entity.enabled(true);
    entity.enabled(true);
    entity.readyForUpdate(false);
    // Four calls give two entries. An entity starts disabled, so the first call changes nothing,
    // and neither does the repeated enable; readyForUpdate(false) then acts on the same state as
    // enabled and disables it.
    EXPECT_EQ(entity.trace, (std::vector<std::string>{"OnEnable(stored)", "OnDisable(stored)"}));
    EXPECT_FALSE(entity.readyForUpdate());
}

TEST(GameEntityTest, RandomIsMadeOnFirstReadAndShowsInTheLabel) {
    const auto entity = GameEntity::New<Piece>();
    EXPECT_EQ(entity->ToString(), "(Piece)");
    entity->name = "Board";
    // Building the label must not create the generator, and neither must this read; only random()
    // does.
    EXPECT_EQ(entity->randomIfCreated(), nullptr);
    const auto generator = entity->random();
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(entity->random(), generator);
    // The label has up to three parts: the name if there is one, the class in brackets, and "r"
    // with the seed once a generator exists.
    EXPECT_EQ(entity->ToString(), "Board (Piece) r" + std::to_string(generator->seed()));
    entity->random(std::make_shared<Korvane::Utilities::KRandom>(42));
    EXPECT_EQ(entity->ToString(), "Board (Piece) r42");
}

TEST(GameEntityTest, IsDefaultReadsTheDefaultElementFlag) {
    Piece entity;
    EXPECT_FALSE(entity.IsDefault());
    // The flags are single bits. 4 | 8 lacks the bit of value 2, while 2 | 16 has it; the other
    // bits make no difference.
    entity.storageElementFlags(4 | 8);
    EXPECT_FALSE(entity.IsDefault());
    entity.storageElementFlags(2 | 16);
    EXPECT_TRUE(entity.IsDefault());
}

TEST(GameEntityTest, ModulesAreFoundByClassInAttachmentOrder) {
    const auto entity = std::make_shared<Piece>();
    std::shared_ptr<Armour> armour;
    EXPECT_EQ(entity->GetModule<Health>(), nullptr);
    // Returns whether a module of the argument's class was found, and fills the argument when it
    // was.
    EXPECT_FALSE(entity->SetupMobule(armour));

    const auto first = entity->AddModule<Health>();
    const auto second = entity->AddModule<Health>();
    entity->AddModule<Armour>();

    // With two modules of the same class, the one attached first is returned.
    EXPECT_EQ(entity->GetModule<Health>(), first);
    EXPECT_NE(first, second);
    EXPECT_EQ(entity->modules.size(), 3u);
    // The link back to the entity is weak, so an entity and its modules do not keep each other
    // alive.
    EXPECT_EQ(first->gameEntity.lock(), entity);
    EXPECT_TRUE(entity->SetupMobule(armour));
    EXPECT_EQ(armour, entity->modules[2]);
}

TEST(GameEntityTest, EqualContentIsTheSameLiveEntity) {
    const auto context = LiveContext::Create("Entities");
    const auto entity = std::make_shared<Piece>();
    const auto other = std::make_shared<Piece>();
    const auto killed = std::make_shared<Piece>();
    for (const auto& item : {entity, other, killed}) context->Add(item);
    killed->Kill();

    EXPECT_TRUE(entity->EqualContent(entity));
    EXPECT_FALSE(entity->EqualContent(other));
    // A killed entity does not even equal itself, which is why the lookups by content below cannot
    // find it.
    EXPECT_FALSE(killed->EqualContent(killed));
    EXPECT_FALSE(entity->EqualContent(nullptr));
    // Two live pieces are in the context, but only the one given as content counts.
    EXPECT_EQ(context->Count<Piece>({}, entity), 1);
    EXPECT_EQ(context->Count<Piece>({}, killed), 0);
    EXPECT_FALSE(context->Contains<Piece>({}, killed));
}

// Entities that kill each other from their kill hooks, and waiters that kill what they catch, while
// the context holds the only reference to most of them: AddressSanitizer must stay silent.
TEST(GameEntityTest, StressKillingFromKillHooksAndWaiters) {
    const auto context = LiveContext::Create("Stress");
    constexpr int count = 64;
    std::vector<std::weak_ptr<Piece>> watched;
    for (int index = 0; index < count; ++index) {
        auto entity = std::make_shared<Piece>();
        Piece* const raw = entity.get();
        // A strong reference would close a cycle: the context holds the entity, the entity its
        // handler, and the handler the context.
        const std::weak_ptr<LiveContext> weakContext = context;
        entity->onKill.Add([raw, weakContext] {
            // Enters Kill again from its own handler, on an entity that may have no other owner
            // left.
            raw->Kill();
            const auto owner = weakContext.lock();
            if (!owner) return;
            // Kill a neighbour, and add a newcomer that a waiter kills at once.
            if (const auto next = owner->Get<Piece>()) next->Kill();
            owner->Add(std::make_shared<Piece>());
        });
        // Weak, so that watching an entity does not hide a missing release.
        watched.push_back(entity);
        context->Add(entity);
    }
    context->CatchAll<Piece>([](std::shared_ptr<Piece> caught) {
        // The name serves as a mark. Named pieces are passed over, so this waiter leaves "kept"
        // alone, and a caught piece is marked before its Kill sets off further handlers that add
        // and catch more.
        if (caught->context() && caught->name.empty()) {
            caught->name = "seen";
            caught->Kill();
        }
    });
    const auto survivor = std::make_shared<Piece>();
    survivor->name = "kept";
    context->Add(survivor);
    context->Destroy();

    // The context object still exists here, so an entity that is not expired would be held by a
    // leftover reference, not merely by a context that has yet to go.
    for (const auto& entity : watched) EXPECT_TRUE(entity.expired()) << "killed entities are released";
    EXPECT_TRUE(survivor->isKilled()) << "it was held when Destroy began";
    EXPECT_EQ(context->Count<Piece>(), 0) << "every newcomer was caught and killed";
}

// Two separate classes are needed because the filter's answer may be kept per class. The filters
// below go by name, and each name is chosen to match its class.
struct Refreshing : GameEntity {};
struct Quiet : GameEntity {};

// The UI's refresh hook, with a filter that takes one class: the core may keep the filter's answer per
// class, but never across a new hook, and never for a class the filter was not asked about.
TEST(GameEntityTest, TheRefreshHookSeesEveryJoinAndLeaveOfTheClassesItsFilterTakes) {
    using Korvane::UIRefreshLink;
    const auto space = Korvane::Spaces::Space::Create<BoardSpace>();
    std::vector<std::string> seen;
    auto hook = [&seen](const std::shared_ptr<GameEntity>& entity, UIRefreshLink::Request request) {
        seen.push_back(entity->name + (request == UIRefreshLink::Request::Join ? " joins" : " leaves"));
    };
    int asked = 0;
    const auto takes = [&asked](const char* taken) {
        return [&asked, taken](const GameEntity& entity) {
            ++asked;
            // A search that may match only at position 0, in other words a test for the prefix:
            // "refreshing 2" passes for "refreshing", "quiet" does not.
            return entity.name.rfind(taken, 0) == 0;
        };
    };
    auto make = [](auto entity, const char* name) {
        entity->name = name;
        return entity;
    };
    const auto first = make(std::make_shared<Refreshing>(), "refreshing 1");
    const auto second = make(std::make_shared<Refreshing>(), "refreshing 2");
    const auto quiet = make(std::make_shared<Quiet>(), "quiet");

    // A join before any hook, and its leave after one: the leave is seen.
    first->OnAddToSpace(space);
    UIRefreshLink::Install(hook, {}, takes("refreshing"));
    quiet->OnAddToSpace(space);
    second->OnAddToSpace(space);
    first->OnRemoveFromSpace(space);
    second->OnRemoveFromSpace(space);
    quiet->OnRemoveFromSpace(space);
    // The first join came before the hook and is absent, but its leave is reported. The filter is
    // asked for "quiet" and for "refreshing 2"; the three leaves reuse those answers, hence 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"refreshing 2 joins", "refreshing 1 leaves", "refreshing 2 leaves"}));
    EXPECT_EQ(asked, 2) << "once for each class";

    // A new hook whose filter takes the other class: both classes are asked again.
    seen.clear();
    asked = 0;
    UIRefreshLink::Install(hook, {}, takes("quiet"));
    quiet->OnAddToSpace(space);
    first->OnAddToSpace(space);
    quiet->OnRemoveFromSpace(space);
    EXPECT_EQ(seen, (std::vector<std::string>{"quiet joins", "quiet leaves"}));
    // Answers kept from the old filter would give 0 here and report the wrong class. The leave of
    // "quiet" reuses the answer given at its join.
    EXPECT_EQ(asked, 2);

    // A hook without a filter takes every class; no hook takes none.
    seen.clear();
    UIRefreshLink::Install(hook, {});
    second->OnAddToSpace(space);
    quiet->OnAddToSpace(space);
    // An empty hook switches reporting off, so the leave that follows does not show up in the
    // list.
    UIRefreshLink::Install({}, {});
    second->OnRemoveFromSpace(space);
    EXPECT_EQ(seen, (std::vector<std::string>{"refreshing 2 joins", "quiet joins"}));
    space->Destroy();
}

// An entity that updates itself only writes UpdateFrame: the stamp and readiness come from the base.
struct Mover : GameEntity, Korvane::Jobs::ISelfUpdate {
    void UpdateFrame(Korvane::Jobs::Updater& updater) override {
        frames.push_back(updater.frameID);
        // Pulls the leader into the same pass ahead of its own turn; SureToUpdate does nothing if
        // the leader already carries this pass's number.
        if (leader) leader->SureToUpdate(updater);
    }
    std::vector<std::int32_t> frames;
    std::shared_ptr<Mover> leader;
};

TEST(GameEntityTest, SelfUpdatingEntitiesAreUpdatedOncePerPassAndCanPullAnotherFirst) {
    Korvane::Jobs::SelfUpdateJob job;
    const auto follower = std::make_shared<Mover>();
    const auto leader = std::make_shared<Mover>();
    follower->leader = leader;
    // The follower is subscribed first, so it runs before the leader and the pull has something to
    // do.
    job.Subscribe(follower);
    job.Subscribe(leader);
    EXPECT_EQ(job.subscribers().size(), 2u);
    job.Do();
    EXPECT_TRUE(follower->frames.empty()) << "a disabled entity is not ready";

    follower->enabled(true);
    job.Do();
    ASSERT_EQ(follower->frames.size(), 1u);
    EXPECT_EQ(follower->updateID(), job.frameID());
    // SureToUpdate does not ask whether the entity is ready; only the job's own round skips the
    // disabled leader.
    EXPECT_EQ(leader->frames, std::vector<std::int32_t>{job.frameID()})
        << "pulled by the follower although not ready itself";

    leader->enabled(true);
    job.Do();
    // One entry for each of the two passes. A third would mean that the job had updated the leader
    // again after the follower's pull.
    EXPECT_EQ(leader->frames.size(), 2u) << "pulled first, then skipped by the job in the same pass";
    EXPECT_EQ(leader->frames.back(), job.frameID());

    Korvane::Jobs::Updater updater;
    // Reuses the number of the last pass, so the leader's stamp matches and the call is skipped.
    updater.frameID = job.frameID();
    leader->SureToUpdate(updater);
    EXPECT_EQ(leader->frames.size(), 2u) << "already updated in this pass";
    // Clears the stamp, so the same pass number counts as new and the next call updates once more.
    leader->MakeUnupdated();
    EXPECT_EQ(leader->updateID(), GameEntity::notUpdated);
    leader->SureToUpdate(updater);
    EXPECT_EQ(leader->frames.size(), 3u);
}

TEST(GameEntityTest, AnEntityThatDoesNotUpdateItselfIgnoresTheUpdateCalls) {
    Piece piece;
    piece.updateID(7);
    piece.MakeUnupdated();
    Korvane::Jobs::Updater updater;
    updater.frameID = 9;
    piece.SureToUpdate(updater);
    // Piece does not implement ISelfUpdate. The stamp set by hand therefore stays 7: MakeUnupdated
    // does not reset it and SureToUpdate does not change it to 9.
    EXPECT_EQ(piece.updateID(), 7);
    Korvane::Jobs::SelfUpdateJob job;
    job.Subscribe(std::make_shared<Piece>());
    // Subscribe leaves such an entity out of the list instead of keeping one that could never be
    // updated.
    EXPECT_TRUE(job.subscribers().empty());
}

} // namespace
