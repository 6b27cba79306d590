/*
 * Checks the pool behind Emit and Kill directly: what may be parked, how a parked piece is found,
 * and how Prepare makes pieces ahead over several frames. Put resets and hides a piece under the
 * root object, and Take hands it out again by type together with a name or a reference. The pool
 * depends on its root, so losing the root also empties the pool.
 */
#include "tests/framework/core/AssetFixture.h"

#include "engine/platform/WallClock.h"
#include "engine/scene/Transform.h"

namespace AssetTest {
namespace {

using ReserveTest = AssetFixture;
using Korvane::Reserve;

// Has the pooling interface but is no ContextedBehaviour, which is the one case Put refuses with
// an exception.
struct NotPoolable : Korvane::IReserved {
    void Rollout() override {}
};

TEST_F(ReserveTest, PutParksOnceAndRefusesWhatIsNotAContextedBehaviour) {
    const auto chip = AssetManager::Create<Chip>("RedChip");
    // Moved and scaled first, so that the return to zero and one by Put can be seen.
    chip->transform()->SetLocalPosition({3, 4, 0});
    chip->transform()->SetLocalScale({2, 2, 2});
    Reserve::Put(chip);
    Reserve::Put(chip);
    EXPECT_EQ(chip->rolledOut, 1);
    EXPECT_EQ(Reserve::Count(), 1u);
    EXPECT_EQ(Reserve::Root()->gameObject()->name(), "Reserved");
    EXPECT_EQ(chip->transform()->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(chip->transform()->localScale(), Engine::Vector3::one());

    try {
        Reserve::Put(std::make_shared<NotPoolable>());
        ADD_FAILURE() << "refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Only ContextedBehaviour items can be reserved");
    }
    EXPECT_EQ(Reserve::Count(), 1u);
}

TEST_F(ReserveTest, TakeFindsByNameAndByReference) {
    const auto red = AssetManager::Emit<Chip>("RedChip", context);
    const auto blue = AssetManager::Emit<Chip>("BlueChip", context);
    red->Kill();
    blue->Kill();
    EXPECT_EQ(Reserve::Take<Chip>("Missing"), nullptr);
    // A RedChip is parked, but type and name must both fit. A failed Take leaves the piece where
    // it is, as the later one shows.
    EXPECT_EQ(Reserve::Take<Bomb>("RedChip"), nullptr);
    EXPECT_EQ(Reserve::AllByReference(AssetManager::GetPrefab<Chip>("BlueChip")),
              (std::vector<std::shared_ptr<ContextedBehaviour>>{blue}));
    EXPECT_EQ(Reserve::Take<Chip>(std::static_pointer_cast<ContextedBehaviour>(blue)), blue);
    const auto taken = Reserve::Take<Chip>("RedChip");
    EXPECT_EQ(taken, red);
    EXPECT_EQ(taken->context(), context) << "without a context it joins none (the old back reference stays)";
    EXPECT_FALSE(context->Contains(taken));
}

TEST_F(ReserveTest, ANewRootDropsTheEntriesOfTheOldOne) {
    const auto chip = AssetManager::Emit<Chip>("RedChip", context);
    chip->Kill();
    // The parked chip is a child of the root and is destroyed with it. The next Put needs a new
    // root and must forget the old entry, so the count is 1 and not 2.
    Engine::GameObject::DestroyImmediate(Reserve::Root()->gameObject());
    const auto next = AssetManager::Create<Chip>("BlueChip");
    Reserve::Put(next);
    EXPECT_EQ(Reserve::Count(), 1u);
    EXPECT_EQ(Reserve::Take<Chip>("RedChip"), nullptr);
}

TEST_F(ReserveTest, PrepareFillsWithinTheFrameBudgetAndJoinsNoContext) {
    Engine::ManualWallClock clock;
    // Each new instance costs 10 ms: with a 1/30 s budget, four are made per frame.
    Chip::onAwake = [&clock] { clock.Advance(std::chrono::milliseconds(10)); };
    Korvane::Coroutines::GlobalCoroutine::Instance();
    const auto prototype = AssetManager::GetPrefab<Chip>("RedChip");
    const auto parked = AssetManager::Emit<Chip>("RedChip", context);
    parked->Kill();

    // The target includes pieces already parked: 11 with one parked means ten more, made as 4, 4
    // and 2. After three clones 30 ms are used, still under 33.3 ms, so a fourth starts and ends
    // the step at 40 ms. The first step runs inside Prepare, before any frame.
    Reserve::Prepare(prototype, 11);
    // A lower target for the same template neither replaces the first nor adds to it.
    Reserve::Prepare(prototype, 3);
    EXPECT_EQ(Reserve::AllByReference(prototype).size(), 5u) << "one parked and four made in the first step";
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Reserve::AllByReference(prototype).size(), 9u);
    EXPECT_TRUE(Reserve::IsPreparing());
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Reserve::AllByReference(prototype).size(), 11u) << "the higher count is kept";
    EXPECT_FALSE(Reserve::IsPreparing());

    EXPECT_EQ(LiveContext::Global()->Count<Chip>(), 0) << "instances made ahead belong to no context";
    for (const auto& instance : Reserve::AllByReference(prototype)) {
        // `parked` once lived in `context` and keeps its old back reference, so only the pieces
        // made ahead must have none.
        if (instance != parked) {
            EXPECT_EQ(instance->context(), nullptr);
        }
        EXPECT_FALSE(instance->gameObject()->activeSelf());
    }
    EXPECT_EQ(AssetManager::Emit<Chip>("RedChip", context), parked) << "the oldest parked instance comes first";
}

TEST_F(ReserveTest, PrepareIgnoresZeroCountsAndTemplatesThatCannotBePooled) {
    Reserve::Prepare(AssetManager::GetPrefab<Chip>("RedChip"), 0);
    // Spark does not implement IReserved, so its request is dropped without starting any work.
    Reserve::Prepare(AssetManager::GetPrefab<Spark>("Spark"), 4);
    EXPECT_FALSE(Reserve::IsPreparing());
    EXPECT_EQ(Reserve::Count(), 0u);
}

TEST_F(ReserveTest, RemoveAllDestroysTheParkedObjects) {
    const auto chip = AssetManager::Emit<Chip>("RedChip", context);
    chip->Kill();
    Reserve::RemoveAll();
    EXPECT_EQ(Reserve::Count(), 0u);
    // The pool is empty at once, but the objects are checked only after a frame, when their
    // destruction has been carried out.
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(chip->IsAlive());
}

} // namespace
} // namespace AssetTest
