/*
 * Takes spaces through their whole life: creation and naming of the context, the build that runs
 * over several frames, showing and hiding, entities that join and leave, and destruction. Spaces
 * are found through static lists and a static name counter, so the tests compare with a starting
 * value or expect the lists to be empty at the end. One group replaces the jobs with tracing ones
 * to see which of them a space asks about an entity. Another holds weak pointers to prove that a
 * destroyed space is really freed once its routines have ended.
 */
#include "framework/core/spaces/Space.h"

#include "engine/scene/GameObject.h"
#include "framework/core/input/ICastable.h"
#include "framework/core/jobs/Job.h"
#include "framework/core/jobs/SelfUpdateJob.h"
#include "tests/framework/core/SpaceFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SpaceTest {
namespace {

using Korvane::GameEntity;
using Korvane::ContentManager::LiveContext;
using Korvane::Coroutines::CoroutineCore;
using Korvane::Spaces::SpaceTime;

// Counts the enable and disable calls, which tells a state that was kept from one that was
// switched off and on again.
struct Piece : GameEntity {
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
};

// Its castable interface is what puts it among the clickables of a space; a plain entity never
// gets there.
struct Button : GameEntity, Korvane::Controls::ICastable {
    Engine::Vector2 position() const override { return {}; }
    bool IsAvaliableForClick(int) const override { return true; }
};

// A space whose only constructor takes a context.
struct ContextSpace : Space {
    explicit ContextSpace(std::shared_ptr<LiveContext> context) : Space(std::move(context)) {}
    Enumerator Complete() override { co_return; }
};

using SpaceLifeTest = SpaceFixture;

// The virtual base gives a class with both interfaces a single ISubscriber, so converting it to
// that type is not ambiguous.
struct IAlpha : virtual Korvane::Jobs::ISubscriber {};
struct IBeta : virtual Korvane::Jobs::ISubscriber {};
struct AlphaPiece : GameEntity, IAlpha {};
struct BothPiece : GameEntity, IAlpha, IBeta {};

// Writes every question a space asks it into the trace, under its name.
template <class S> struct TracedJob : Korvane::Jobs::Job<S> {
    // The job keeps a reference to the caller's trace, not a copy, so the trace has to outlive any
    // call to the job.
    TracedJob(std::string name, std::vector<std::string>& trace) : name(std::move(name)), trace(trace) {}
    // Writes its line before it hands the question on, so the trace also shows questions that were
    // answered with no.
    bool IsSuitable(const std::shared_ptr<Korvane::Jobs::ISubscriber>& subscriber) override {
        trace.push_back(name + " suitable");
        return Korvane::Jobs::Job<S>::IsSuitable(subscriber);
    }
    void Subscribe(const std::shared_ptr<Korvane::Jobs::ISubscriber>& subscriber) override {
        trace.push_back(name + " subscribe");
        Korvane::Jobs::Job<S>::Subscribe(subscriber);
    }
    void Unsubscribe(const std::shared_ptr<Korvane::Jobs::ISubscriber>& subscriber) override {
        trace.push_back(name + " unsubscribe");
        Korvane::Jobs::Job<S>::Unsubscribe(subscriber);
    }
    void ToWork() override {}
    std::string name;
    std::vector<std::string>& trace;
};

// A job that is no Job<S>: it cannot tell which classes it serves, so it is asked about every one.
struct OpenJob : Korvane::Jobs::IJob {
    explicit OpenJob(std::vector<std::string>& trace) : trace(trace) {}
    std::shared_ptr<LiveContext> context() const override { return nullptr; }
    void SetContext(std::weak_ptr<LiveContext>) override {}
    void Subscribe(const std::shared_ptr<Korvane::Jobs::ISubscriber>&) override { trace.push_back("open subscribe"); }
    void Unsubscribe(const std::shared_ptr<Korvane::Jobs::ISubscriber>&) override {
        trace.push_back("open unsubscribe");
    }
    std::int32_t GetPriority() const override { return 0; }
    bool IsSuitable(const std::shared_ptr<Korvane::Jobs::ISubscriber>&) override {
        trace.push_back("open suitable");
        return true;
    }
    std::vector<std::string>& trace;
};

struct TracedJobsSpace : Space {
    Enumerator Complete() override { co_return; }
    // The open job sits between the two typed ones, so a trace also reveals whether jobs are asked
    // in list order or typed ones first. All three write into the trace of this space.
    std::vector<std::shared_ptr<Korvane::Jobs::IJob>> RegisterJobs() override {
        return {std::make_shared<TracedJob<IAlpha>>("alpha", trace), std::make_shared<OpenJob>(trace),
                std::make_shared<TracedJob<IBeta>>("beta", trace)};
    }
    std::vector<std::string> trace;
};

using Strings = std::vector<std::string>;

// A typed job whose interface the class lacks is not even asked: no "beta suitable" appears for an
// AlphaPiece. The open job cannot be ruled out by class and is asked about each object that
// enters.
TEST_F(SpaceLifeTest, EveryJobThatMayHoldTheClassIsAskedInJobOrderOnEntryAndExit) {
    auto space = Space::Create<TracedJobsSpace>();
    const auto alpha = space->GetJob<TracedJob<IAlpha>>();
    const auto beta = space->GetJob<TracedJob<IBeta>>();
    const auto first = std::make_shared<AlphaPiece>();
    space->Subscribe(first);
    EXPECT_EQ(space->trace, (Strings{"alpha suitable", "alpha subscribe", "open suitable", "open subscribe"}));
    // A class seen after another gets its own answer, and a second object of a known class the same one.
    space->trace.clear();
    const auto both = std::make_shared<BothPiece>();
    space->Subscribe(both);
    space->Subscribe(std::make_shared<AlphaPiece>());
    EXPECT_EQ(space->trace,
              (Strings{"alpha suitable", "alpha subscribe", "open suitable", "open subscribe", "beta suitable",
                       "beta subscribe", "alpha suitable", "alpha subscribe", "open suitable", "open subscribe"}));
    // The three are the first piece, the one with both interfaces, and the unnamed AlphaPiece,
    // which is never taken out and so remains as the single entry at the end.
    EXPECT_EQ(alpha->subscribers().size(), 3u);
    ASSERT_EQ(beta->subscribers().size(), 1u);
    // Compared through the IBeta pointer because the job lists its subscribers by its own
    // interface, whose address inside the object can differ from that of the entity.
    EXPECT_EQ(beta->subscribers()[0].get(), static_cast<IBeta*>(both.get()));
    space->trace.clear();
    // On leaving, no job is asked whether it is suitable; those that may hold the class are told
    // directly.
    space->Unsubscribe(first);
    space->Unsubscribe(both);
    EXPECT_EQ(space->trace, (Strings{"alpha unsubscribe", "open unsubscribe", "alpha unsubscribe", "open unsubscribe",
                                     "beta unsubscribe"}));
    EXPECT_EQ(alpha->subscribers().size(), 1u);
    EXPECT_TRUE(beta->subscribers().empty());
    // A job list replaced after the answers were learnt is asked afresh.
    space->jobs = {std::make_shared<OpenJob>(space->trace), std::make_shared<TracedJob<IBeta>>("beta", space->trace)};
    space->trace.clear();
    // The answer learnt earlier for this class named three jobs of the old list. Used again it
    // would reach jobs that are gone, so the trace must show fresh questions to the two new ones.
    space->Subscribe(both);
    EXPECT_EQ(space->trace, (Strings{"open suitable", "open subscribe", "beta suitable", "beta subscribe"}));
}

// Each number gives a class of its own, which is a cheap way to get many distinct types with the
// same interfaces.
template <int N> struct NumberedAlpha : GameEntity, IAlpha {};
template <int N> struct NumberedBeta : GameEntity, IBeta {};

// All the alpha classes come first and the beta classes after them, both by number, so piece n and
// piece half + n share a number.
template <int... N> std::vector<std::shared_ptr<GameEntity>> NumberedPieces(std::integer_sequence<int, N...>) {
    std::vector<std::shared_ptr<GameEntity>> pieces;
    (pieces.push_back(std::make_shared<NumberedAlpha<N>>()), ...);
    (pieces.push_back(std::make_shared<NumberedBeta<N>>()), ...);
    return pieces;
}

TEST_F(SpaceLifeTest, ManyClassesJoiningInTurnEachKeepTheirOwnJobs) {
    // More classes than the space keeps at hand, so classes share a place there and must still
    // never be given another class's jobs, whichever came last.
    auto space = Space::Create<TracedJobsSpace>();
    const auto alpha = space->GetJob<TracedJob<IAlpha>>();
    const auto beta = space->GetJob<TracedJob<IBeta>>();
    const auto pieces = NumberedPieces(std::make_integer_sequence<int, 40>{});
    const std::size_t half = pieces.size() / 2;
    // Alpha and beta classes take turns, so neighbouring calls always differ in class and in job.
    // The second round meets classes that were seen before, when others may have taken their
    // place.
    for (int round = 0; round < 2; ++round)
        for (std::size_t index = 0; index < half; ++index) {
            space->Subscribe(std::dynamic_pointer_cast<Korvane::Jobs::ISubscriber>(pieces[index]));
            space->Subscribe(std::dynamic_pointer_cast<Korvane::Jobs::ISubscriber>(pieces[half + index]));
        }
    ASSERT_EQ(alpha->subscribers().size(), 2 * half);
    ASSERT_EQ(beta->subscribers().size(), 2 * half);
    for (std::size_t at = 0; at < 2 * half; ++at) {
        // Subscribing twice lists an object twice, so each job holds 80 entries. Entry 45 is piece
        // 5 again, from the second round.
        EXPECT_EQ(alpha->subscribers()[at].get(), dynamic_cast<IAlpha*>(pieces[at % half].get())) << at;
        EXPECT_EQ(beta->subscribers()[at].get(), dynamic_cast<IBeta*>(pieces[half + at % half].get())) << at;
    }
    // One call takes out one listing, so half of the entries stay behind.
    for (const auto& piece : pieces) space->Unsubscribe(std::dynamic_pointer_cast<Korvane::Jobs::ISubscriber>(piece));
    EXPECT_EQ(alpha->subscribers().size(), half);
    EXPECT_EQ(beta->subscribers().size(), half);
}

// Bases that push the registries' interfaces to other places in each class.
struct Ballast {
    virtual ~Ballast() = default;
    double weight[3] = {};
};
// The extra base sits in front of the castable interface and shifts it, so a pointer offset learnt
// from Button would be wrong for this class.
struct BallastButton : GameEntity, Ballast, Korvane::Controls::ICastable {
    Engine::Vector2 position() const override { return {}; }
    bool IsAvaliableForClick(int) const override { return true; }
};
struct MovingButton : GameEntity, Korvane::Jobs::ISelfUpdate, Ballast, Korvane::Controls::ICastable {
    void UpdateFrame(Korvane::Jobs::Updater&) override {}
    Engine::Vector2 position() const override { return {}; }
    bool IsAvaliableForClick(int) const override { return true; }
};
struct BallastMover : GameEntity, Ballast, Korvane::Jobs::ISelfUpdate {
    void UpdateFrame(Korvane::Jobs::Updater&) override {}
};

TEST_F(SpaceLifeTest, ClassesJoiningAndLeavingInTurnAreListedByTheirOwnInterfaces) {
    auto space = Space::Create<LevelMapSpace>();
    const auto updates = space->GetJob<Korvane::Jobs::SelfUpdateJob>();
    ASSERT_NE(updates, nullptr);
    // Counted first because the space may have updating subscribers of its own; the rest is
    // compared relative to this.
    const std::size_t updatingBefore = updates->subscribers().size();
    std::vector<std::shared_ptr<GameEntity>> pieces;
    std::vector<Korvane::Controls::ICastable*> castables;
    std::vector<Korvane::Jobs::ISelfUpdate*> movers;
    for (int round = 0; round < 2; ++round) {
        const auto button = std::make_shared<Button>();
        const auto ballastButton = std::make_shared<BallastButton>();
        const auto moving = std::make_shared<MovingButton>();
        const auto mover = std::make_shared<BallastMover>();
        // The plain Piece has neither interface and appears in neither expected list. It stands
        // between the others to check that a class without interfaces does not disturb the next
        // one.
        pieces.insert(pieces.end(), {button, std::make_shared<Piece>(), ballastButton, moving, mover});
        castables.insert(castables.end(), {button.get(), ballastButton.get(), moving.get()});
        movers.insert(movers.end(), {moving.get(), mover.get()});
    }
    for (const auto& piece : pieces) space->AddItem(piece);
    ASSERT_EQ(space->clickables.all.size(), castables.size());
    // Compares addresses, not just counts: an interface found at another class's offset would give
    // the right number of entries and wrong pointers.
    for (std::size_t at = 0; at < castables.size(); ++at) EXPECT_EQ(space->clickables.all[at].at, castables[at]) << at;
    ASSERT_EQ(updates->subscribers().size(), updatingBefore + movers.size());
    for (std::size_t at = 0; at < movers.size(); ++at)
        EXPECT_EQ(updates->subscribers()[updatingBefore + at].get(), movers[at]) << at;
    // Leaving must find the same interface pointers again, or entries would stay behind in the
    // lists.
    for (const auto& piece : pieces) space->RemoveItem(piece);
    EXPECT_TRUE(space->clickables.all.empty());
    EXPECT_EQ(updates->subscribers().size(), updatingBefore);
}

TEST_F(SpaceLifeTest, ContextNamesShareOneCounterAcrossClassesAndPublishTheSpace) {
    // The counter is static and other tests advance it too, so the expected names are relative to
    // where it stands now.
    const int base = Space::indexer();
    auto first = Space::Create<PuzzleSpace>();
    auto map = Space::Create<LevelMapSpace>();
    // Destroyed before the next space is made, to show that its number is not given out again: the
    // second PuzzleSpace gets base + 3.
    first->Destroy();
    auto second = Space::Create<PuzzleSpace>();
    EXPECT_EQ(first->context()->Name(), "PuzzleSpace (" + std::to_string(base + 1) + ")");
    EXPECT_EQ(map->context()->Name(), "LevelMapSpace (" + std::to_string(base + 2) + ")");
    EXPECT_EQ(second->context()->Name(), "PuzzleSpace (" + std::to_string(base + 3) + ")");

    auto given = LiveContext::Create("Board");
    auto withContext = Space::Create<LevelMapSpace>(given);
    EXPECT_EQ(withContext->context(), given);
    EXPECT_EQ(Space::indexer(), base + 3) << "a given context does not advance the counter";
    auto constructed = Space::Create<ContextSpace>();
    EXPECT_EQ(constructed->context()->Name(), "ContextSpace (" + std::to_string(base + 4) + ")");

    const auto context = second->context();
    // The space is published under its base type as well as its own class, so code that knows only
    // Space finds it too.
    EXPECT_EQ(context->GetArgument<Space>(), second);
    EXPECT_EQ(context->GetArgument<PuzzleSpace>(), second);
    EXPECT_EQ(context->GetArgument<SpaceTime>(), second->time);
    EXPECT_EQ(context->GetArgument<CoroutineCore>(), second->coroutine);
    ASSERT_TRUE(second->root);
    EXPECT_EQ(second->root->gameObject()->name(), "ROOT: " + context->Name());
    // A new space starts hidden, with its root inactive, until someone enables it.
    EXPECT_FALSE(second->root->gameObject()->activeSelf());
    EXPECT_FALSE(second->enabled());
    EXPECT_TRUE(second->random);
    // The destroyed space is missing, and the others stand in the order of their creation.
    EXPECT_EQ(Space::all(), (std::vector<std::shared_ptr<Space>>{map, second, withContext, constructed}));
}

TEST_F(SpaceLifeTest, ClassesThatAreNoUsableSpacesAreRefusedWithTheirTexts) {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<ContextSpace, Space>("SpaceTest.ContextSpace");
    registry.Register<Piece>("SpaceTest.Piece");
    // Turns an exception into its text, and the absence of one into "no error", so that each
    // refusal fits on one line.
    const auto message = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { Space::Create(static_cast<const Korvane::TypeInfo*>(nullptr)); }), "Wrong Space type");
    EXPECT_EQ(message([&] { Space::Create(registry.Find<Piece>()); }), "Wrong Space type");
    // Known only by its type information, the class cannot be made, as it has no constructor
    // without a context. The typed Create supplies one and succeeds.
    EXPECT_EQ(message([&] { Space::Create(registry.Find<ContextSpace>()); }), "Space creation is failed");
    EXPECT_EQ(message([&] { Space::Hide(registry.Find<Piece>()); }), "Wrong Space type");
    // Show does not throw to its caller but logs the exception, so the capture has to be in place
    // before the call.
    Engine::LogCapture log;
    Space::Show(static_cast<const Korvane::TypeInfo*>(nullptr));
    EXPECT_TRUE(Space::all().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Wrong Space type"));
}

TEST_F(SpaceLifeTest, ShowBuildsThenEnablesAndTwoShowsInOneFrameGiveOneSpace) {
    std::vector<std::shared_ptr<Space>> created;
    // The callback receives the space inside the Show call, while the build is still running and
    // the space is hidden.
    Space::Show<PuzzleSpace>([&](const std::shared_ptr<PuzzleSpace>& space) { created.push_back(space); });
    ASSERT_EQ(created.size(), 1u);
    auto space = std::static_pointer_cast<PuzzleSpace>(created[0]);
    EXPECT_EQ(space->built, 1) << "Complete took its first step inside Show";
    EXPECT_TRUE(space->IsBusy());
    EXPECT_TRUE(Space::AnyBusy());
    EXPECT_FALSE(space->enabled());
    // The build ends and enables the space in the second frame; after the first it is still
    // hidden.
    Frame();
    EXPECT_FALSE(space->enabled());
    Frame();
    EXPECT_TRUE(space->complete);
    EXPECT_TRUE(space->enabled());
    EXPECT_FALSE(Space::AnyBusy());

    Space::Hide<PuzzleSpace>();
    EXPECT_FALSE(space->enabled());
    Space::Show<PuzzleSpace>();
    EXPECT_TRUE(space->enabled()) << "an existing space is enabled at once";

    // The second call finds the space of the first instead of making another, so the list holds
    // just the puzzle and one map.
    Space::Show<LevelMapSpace>();
    Space::Show<LevelMapSpace>();
    EXPECT_EQ(Space::all().size(), 2u);
    EXPECT_TRUE(Space::all()[1]->enabled());
}

// The second call finds a space that exists and enables it without waiting for the build. An
// enabled space is therefore not always a complete one.
TEST_F(SpaceLifeTest, ASecondShowDuringTheBuildEnablesTheSpaceAtOnce) {
    Space::Show<PuzzleSpace>();
    Space::Show<PuzzleSpace>();
    ASSERT_EQ(Space::all().size(), 1u);
    auto space = std::static_pointer_cast<PuzzleSpace>(Space::all()[0]);
    EXPECT_TRUE(space->enabled());
    EXPECT_FALSE(space->complete);
}

// Left alone, this build would have enabled the space in its second frame, so three frames are
// enough to notice a build that went on. Enabling by hand has no effect after Destroy either.
TEST_F(SpaceLifeTest, DestroyStopsARunningBuildAndTheSpaceIsNeverEnabledAgain) {
    Space::Show<PuzzleSpace>();
    auto space = std::static_pointer_cast<PuzzleSpace>(Space::all()[0]);
    space->Destroy();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(space->built, 1) << "the build went no further";
    EXPECT_FALSE(space->enabled());
    EXPECT_FALSE(Space::AnyBusy());
    space->enabled(true);
    EXPECT_FALSE(space->enabled());
    EXPECT_TRUE(Space::all().empty());
}

TEST_F(SpaceLifeTest, ASpaceDestroyedFromInsideItsOwnBuildStopsAtTheNextStep) {
    Space::Show<PuzzleSpace>([](const std::shared_ptr<PuzzleSpace>& space) {
        space->buildFrames = 5;
        // Captures a raw pointer because the function is stored in the space itself; a shared one
        // would make the space own itself and never be freed.
        space->onBuildStep = [raw = space.get()](int step) {
            if (step == 1) raw->Destroy();
        };
    });
    auto space = std::static_pointer_cast<PuzzleSpace>(Space::all()[0]);
    for (int frame = 0; frame < 6; ++frame) Frame();
    // Five build frames leave work to do after the Destroy, so a count that stays at 2 shows that
    // the build was cut off and did not just finish.
    EXPECT_EQ(space->built, 2);
    EXPECT_FALSE(space->enabled());
    EXPECT_TRUE(Space::all().empty());
}

TEST_F(SpaceLifeTest, DestroyKillsTheEntitiesEndsTheRoutinesAndForgetsTheSpace) {
    auto space = Space::Create<LevelMapSpace>();
    auto piece = std::make_shared<Piece>();
    space->AddItem(piece);
    auto button = std::make_shared<Button>();
    space->AddItem(button);
    EXPECT_EQ(space->clickables.all.size(), 1u);
    space->enabled(true);
    int destroyEvents = 0;
    space->onDestroy.Add([&] { ++destroyEvents; });
    // Context and space are still held after Destroy, which lets the test look at what was cleared
    // in them. The root is held weakly so that only the space decides about its life.
    const auto context = space->context();
    const std::weak_ptr<Engine::GameObject> root = space->root->gameObject();
    space->Destroy();
    // The second call must do nothing; the event count of 1 shows it.
    space->Destroy();
    EXPECT_EQ(destroyEvents, 1);
    EXPECT_TRUE(piece->isKilled());
    EXPECT_TRUE(space->clickables.all.empty()) << "a killed castable leaves the clickables";
    EXPECT_EQ(context->GetArgument<Space>(), nullptr);
    EXPECT_EQ(space->coroutine->Count(), 0u);
    Frame();
    EXPECT_TRUE(root.expired() || !root.lock()->IsAlive());
    const std::weak_ptr<Space> watch = space;
    // Once this last reference in the test is gone, only routines still suspended could hold the
    // space. The frame lets them run to their end and release it.
    space.reset();
    Frame();
    EXPECT_TRUE(watch.expired()) << "its three per-frame routines have ended";
}

// A running easing may hold on to the space, so one that is not ended by Destroy would keep it
// alive for good. Each case starts an easing in a different way and destroys the space in the
// middle of it.
TEST_F(SpaceLifeTest, ASpaceDestroyedWhileItsTimeScaleEasesIsFreed) {
    struct Case {
        const char* name;
        std::function<void(Space&)> startEasing;
    };
    const Case cases[] = {
        {"Pause", [](Space& space) { space.Pause(); }},
        {"Unpause",
         [](Space& space) {
             space.Pause();
             // Lets the easing into the pause finish, so that the one seen later belongs to
             // Unpause.
             for (int frame = 0; frame < 40; ++frame) Frame();
             space.Unpause();
         }},
        {"SetTimeScaleSmooth", [](Space& space) { space.SetTimeScaleSmooth(0.5f, 1); }},
    };
    for (const Case& test : cases) {
        auto space = Space::Create<LevelMapSpace>();
        space->enabled(true);
        Frame();
        test.startEasing(*space);
        Frame();
        // Without an easing under way the case would prove nothing, so the test stops here if it
        // has already ended.
        ASSERT_TRUE(space->timeScaleChangingLogic) << test.name << ": still easing";
        space->Destroy();
        const std::weak_ptr<Space> watch = space;
        space.reset();
        // Enough frames for a fixed-update pass too: each of its per-frame routines must see it destroyed.
        for (int frame = 0; frame < 4; ++frame) Frame();
        EXPECT_TRUE(watch.expired()) << test.name;
    }
}

TEST_F(SpaceLifeTest, ARoutineOfTheOwnCoreMayDestroyTheSpace) {
    auto space = Space::Create<LevelMapSpace>();
    space->enabled(true);
    int steps = 0;
    // Space and counter are parameters and not captures: parameters live in the coroutine, while
    // captures would vanish with the temporary lambda at the end of this statement.
    space->coroutine->Run([](std::shared_ptr<Space> target, int& count) -> Enumerator {
        co_yield nullptr;
        ++count;
        target->Destroy();
        co_yield nullptr;
        ++count;
    }(space, steps));
    Frame();
    Frame();
    // The step that calls Destroy runs on to its next yield, but the routine is not resumed after
    // it, so the second increment is never reached.
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(space->IsDestroyed());
    EXPECT_EQ(space->coroutine->Count(), 0u);
}

TEST_F(SpaceLifeTest, HideAndShowReenableExactlyTheEnabledEntitiesThatStillLive) {
    auto space = Space::Create<LevelMapSpace>();
    std::vector<std::shared_ptr<Piece>> pieces;
    for (int index = 0; index < 5; ++index) {
        pieces.push_back(std::make_shared<Piece>());
        space->AddItem(pieces.back());
    }
    // Two pieces are off before the space is ever shown. Hiding remembers only the three enabled
    // ones, of which one is then killed, so pieces 0 and 1 are the ones that come back.
    pieces[3]->enabled(false);
    pieces[4]->enabled(false);
    space->enabled(true);
    space->enabled(false);
    EXPECT_FALSE(space->root->gameObject()->activeSelf());
    for (const auto& piece : pieces) EXPECT_FALSE(piece->enabled());
    pieces[2]->Kill();
    space->enabled(true);
    EXPECT_TRUE(space->root->gameObject()->activeSelf());
    EXPECT_TRUE(pieces[0]->enabled());
    EXPECT_TRUE(pieces[1]->enabled());
    EXPECT_FALSE(pieces[2]->enabled()) << "killed while hidden";
    EXPECT_FALSE(pieces[3]->enabled());
    EXPECT_FALSE(pieces[4]->enabled());
    // The single enable comes from joining the space; the killed piece gets no second one when the
    // space is shown.
    EXPECT_EQ(pieces[2]->enables, 1);
    // The remembered list is used up by showing the space, so old entries cannot be enabled by a
    // later round.
    EXPECT_TRUE(space->enabledCache.empty());
}

TEST_F(SpaceLifeTest, ItemsJoinAndLeaveInTheEntityOrder) {
    auto space = Space::Create<LevelMapSpace>();
    std::vector<std::string> trace;
    // Records whether the entity is already enabled when the event fires: it is not, so handlers
    // see it in the space but before its OnEnable.
    space->onAddItem.Add([&](const std::shared_ptr<GameEntity>& entity) {
        trace.push_back(entity->enabled() ? "added enabled" : "added");
    });
    auto piece = std::make_shared<Piece>();
    space->AddItem(piece);
    // Adding a piece that is already in the space changes nothing: there is no second event and no
    // second enable.
    space->AddItem(piece);
    EXPECT_EQ(trace, (std::vector<std::string>{"added"}));
    EXPECT_EQ(piece->space(), space);
    EXPECT_EQ(piece->time(), space->time);
    EXPECT_EQ(piece->enables, 1);
    auto button = std::make_shared<Button>();
    // Removing is not killing: the button loses its space, its time and its place among the
    // clickables but stays alive.
    space->AddItem(button);
    space->RemoveItem(button);
    EXPECT_TRUE(space->clickables.all.empty());
    EXPECT_FALSE(space->context()->Contains(button));
    EXPECT_EQ(button->space(), nullptr);
    EXPECT_EQ(button->time(), nullptr);
    EXPECT_FALSE(button->isKilled());
    auto other = Space::Create<LevelMapSpace>();
    other->RemoveItem(piece);
    EXPECT_TRUE(space->context()->Contains(piece)) << "another space does not remove it";
}

TEST_F(SpaceLifeTest, CatchSpaceKeepsOnlyTheFiltersThatAcceptNoSpaceYet) {
    auto map = Space::Create<LevelMapSpace>();
    int mapCalls = 0;
    // The existing map is offered at once and accepted, so this filter is used up and never
    // stored.
    Space::CatchSpace<LevelMapSpace>([&](const std::shared_ptr<LevelMapSpace>&) { return ++mapCalls > 0; });
    EXPECT_TRUE(Space::catchers().empty());
    std::vector<std::shared_ptr<PuzzleSpace>> caught;
    Space::BlindCatchSpace<PuzzleSpace>([&](const std::shared_ptr<PuzzleSpace>& space) { caught.push_back(space); });
    int offers = 0;
    // Offered the existing map first, then the new map, then the puzzle, and accepts the third. A
    // filter that refuses stays in the list and is asked again about each new space.
    Space::CatchSpace([&](const std::shared_ptr<Space>&) { return ++offers == 3; });
    EXPECT_EQ(Space::catchers().size(), 2u);
    Space::Create<LevelMapSpace>();
    auto puzzle = Space::Create<PuzzleSpace>();
    EXPECT_EQ(caught, (std::vector<std::shared_ptr<PuzzleSpace>>{puzzle}));
    EXPECT_EQ(offers, 3);
    EXPECT_TRUE(Space::catchers().empty());
    // Comes too late for both filters, which left the list after they accepted; the counts must
    // not change.
    Space::Create<PuzzleSpace>();
    EXPECT_EQ(caught.size(), 1u);
    EXPECT_EQ(mapCalls, 1);
}

TEST_F(SpaceLifeTest, KillAllAndTheUnloadDestroyTheirSpaces) {
    Space::Create<PuzzleSpace>();
    auto map = Space::Create<LevelMapSpace>();
    Space::Create<PuzzleSpace>();
    // Destroys both puzzle spaces but not the map created between them, so removing entries while
    // going through the list must not skip any.
    Space::KillAll<PuzzleSpace>();
    EXPECT_EQ(Space::all(), (std::vector<std::shared_ptr<Space>>{map}));
    // Ties the clean-up to the unload event, which the next line raises by hand; the map that was
    // spared above is destroyed by it.
    Space::InitializeOnLoad();
    Korvane::Utilities::OnLaunchAttribute::unload().Invoke();
    EXPECT_TRUE(Space::all().empty());
    EXPECT_TRUE(map->IsDestroyed());
}

} // namespace
} // namespace SpaceTest
