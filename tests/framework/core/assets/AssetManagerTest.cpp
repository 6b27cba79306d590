/*
 * Checks how pieces are emitted, killed and handed out again, and how the registry finds
 * templates. Emit first looks for a parked piece that fits and clones a template when there is
 * none; Kill parks a poolable piece and destroys any other. The tests tell a reused piece from a
 * new clone by pointer, by the counters in Chip and by the number of scene objects. Several swap
 * the registry, which SetUp fills again for the next test.
 */
#include "tests/framework/core/AssetFixture.h"

#include "engine/scene/Transform.h"

namespace AssetTest {
namespace {

using AssetManagerTest = AssetFixture;

TEST_F(AssetManagerTest, EmitKillEmitGivesBackTheParkedInstanceWithoutANewClone) {
    const auto first = AssetManager::Emit<Chip>("RedChip", context);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "RedChip");
    EXPECT_EQ(first->original(), AssetManager::GetPrefab("RedChip"));
    EXPECT_TRUE(context->Contains(first));
    EXPECT_EQ(first->initialized, 1);

    first->Kill();
    first->Kill();
    // Counted after the kill, so the parked piece is already in the number and reusing it leaves
    // the number unchanged.
    const std::size_t objectsBefore = SceneObjectCount();
    EXPECT_EQ(first->kills, 1) << "a second kill does nothing";
    EXPECT_EQ(first->rolledOut, 1);
    EXPECT_FALSE(context->Contains(first));
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), Korvane::Reserve::Root());

    const auto other = LiveContext::Create("Next level");
    const auto second = AssetManager::Emit<Chip>("RedChip", other);
    EXPECT_EQ(second, first);
    EXPECT_EQ(SceneObjectCount(), objectsBefore) << "no new clone";
    // Awake belongs to the object and runs once, while Initialize runs for each life: after two
    // emits `awoken` is 1 and `initialized` is 2.
    EXPECT_EQ(first->awoken, 1);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(second->transform()->parent(), nullptr);
    EXPECT_TRUE(other->Contains(second));
    EXPECT_EQ(second->initialized, 2) << "initialised again for its new life";
    EXPECT_EQ(Korvane::Reserve::Count(), 0u);

    // The guard that made the second kill of the first life do nothing has to be lifted when the
    // piece is emitted again.
    second->Kill();
    EXPECT_EQ(first->kills, 2) << "a life taken from the pool can be killed again";
}

TEST_F(AssetManagerTest, NamesChooseTheTemplate) {
    Engine::LogCapture log;
    const auto blue = AssetManager::Emit<Chip>("BlueChip", context);
    // Nothing is parked yet, so an empty name falls through to the templates, where the type alone
    // decides.
    const auto firstOfType = AssetManager::Emit<Chip>("", context);
    const auto bomb = AssetManager::Emit<Bomb>("", context);
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(firstOfType, nullptr);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(blue->gameObject()->name(), "BlueChip");
    EXPECT_EQ(firstOfType->gameObject()->name(), "RedChip") << "the first template of the type in registry order";
    EXPECT_EQ(bomb->gameObject()->name(), "Bomb");

    // Both calls give null and log one error each: the first name is not listed, and the second is
    // listed but its template holds no Spark.
    EXPECT_EQ(AssetManager::Emit<Chip>("GreenChip", context), nullptr);
    EXPECT_EQ(AssetManager::Emit<Spark>("RedChip", context), nullptr);
    EXPECT_EQ(log.Of(Engine::LogType::Error), (std::vector<std::string>{"The prefab is not found in the storage",
                                                                        "The prefab is not found in the storage"}));
}

TEST_F(AssetManagerTest, EmitWithoutAContextJoinsTheGlobalContext) {
    const auto made = AssetManager::Emit<Chip>("RedChip");
    EXPECT_TRUE(LiveContext::Global()->Contains(made));
    // The kill takes the piece out of the global context, so the last check passes only if the
    // second Emit adds it again.
    made->Kill();
    const auto reused = AssetManager::Emit<Chip>("RedChip");
    EXPECT_EQ(reused, made);
    EXPECT_TRUE(LiveContext::Global()->Contains(reused)) << "a parked instance joins it too";
}

TEST_F(AssetManagerTest, AnEmptyNameTakesAParkedInstanceOfAnyTemplateOfTheType) {
    const auto blue = AssetManager::Emit<Chip>("BlueChip", context);
    blue->Kill();
    // The pool is asked before the templates: a new clone would have been a RedChip, the first
    // Chip listed.
    EXPECT_EQ(AssetManager::Emit<Chip>("", context), blue);
}

TEST_F(AssetManagerTest, ANonPoolableInstanceIsDestroyedWhenKilled) {
    const auto spark = AssetManager::Emit<Spark>("Spark", context);
    ASSERT_NE(spark, nullptr);
    // Spark does not implement IReserved, so the pool stays empty. The piece leaves its context at
    // once, and the frame run below lets the destruction of its object finish.
    spark->Kill();
    EXPECT_FALSE(context->Contains(spark));
    EXPECT_EQ(Korvane::Reserve::Count(), 0u);
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(spark->IsAlive());
    // Killing a piece whose object is already destroyed must simply return.
    spark->Kill();
}

TEST_F(AssetManagerTest, EmitByReferenceUsesTheTemplateItStandsFor) {
    const auto blueTemplate = AssetManager::GetPrefab<Chip>("BlueChip");
    const auto fromTemplate = AssetManager::Emit<Chip>(blueTemplate, context);
    // An instance stands for the template it was cloned from, so this makes another BlueChip and
    // does not copy `fromTemplate`. A null reference acts like an empty name and gives the first
    // Chip template.
    const auto fromInstance = AssetManager::Emit<Chip>(fromTemplate, context);
    const auto fromNothing = AssetManager::Emit<Chip>(std::shared_ptr<ContextedBehaviour>(), context);
    EXPECT_EQ(fromTemplate->original(), blueTemplate->gameObject());
    EXPECT_EQ(fromInstance->original(), blueTemplate->gameObject());
    EXPECT_NE(fromInstance, fromTemplate);
    EXPECT_EQ(fromNothing->gameObject()->name(), "RedChip");

    const auto sceneObject = Engine::GameObject::Create("Loose");
    // A component added by hand is neither a listed template nor a clone of one, so Emit has
    // nothing to clone and throws.
    const auto loose = sceneObject->AddComponent<Chip>();
    try {
        AssetManager::Emit<Chip>(loose, context);
        ADD_FAILURE() << "a wrong reference is refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "This is a wrong reference. Use only original references from Content2 manager or "
                                   "instances which was created by original reference.");
    }
}

TEST_F(AssetManagerTest, EqualContentMatchesOneTemplateAndItsInstances) {
    const auto redTemplate = AssetManager::GetPrefab<Chip>("RedChip");
    const auto red = AssetManager::Emit<Chip>("RedChip", context);
    const auto otherRed = AssetManager::Emit<Chip>("RedChip", context);
    const auto blue = AssetManager::Emit<Chip>("BlueChip", context);
    struct Case {
        const char* name;
        std::shared_ptr<ContextedBehaviour> left, right;
        bool equal;
    };
    // Content is equal when both sides lead to the same template, whichever side is the template
    // itself.
    const std::vector<Case> cases = {
        {"itself", red, red, true},
        {"same template", red, otherRed, true},
        {"instance and its template", red, redTemplate, true},
        {"template and its instance", redTemplate, red, true},
        {"other template", red, blue, false},
        {"nothing", red, nullptr, false},
    };
    for (const auto& entry : cases) EXPECT_EQ(entry.left->EqualContent(entry.right), entry.equal) << entry.name;
    // Counts `red` and `otherRed`; `blue` is in the same context but comes from another template.
    EXPECT_EQ(context->Count<Chip>({}, redTemplate), 2);

    // Immediate destruction needs no frame, so the checks can follow directly.
    Engine::GameObject::DestroyImmediate(otherRed->gameObject());
    EXPECT_FALSE(red->EqualContent(otherRed)) << "a destroyed object matches nothing";
    EXPECT_FALSE(context->Contains(otherRed)) << "and leaves its context";
}

TEST_F(AssetManagerTest, LookUpsFollowRegistryOrder) {
    EXPECT_TRUE(AssetManager::IsContains("Bomb"));
    EXPECT_FALSE(AssetManager::IsContains(""));
    EXPECT_FALSE(AssetManager::IsContains("Missing"));
    // Without a type an empty name finds nothing, whereas the typed call on the next line takes it
    // as the first template that fits.
    EXPECT_EQ(AssetManager::GetPrefab(""), nullptr);
    EXPECT_EQ(AssetManager::GetPrefab<Chip>()->gameObject()->name(), "RedChip");
    // The filter has to pass over RedChip and BlueChip, which come earlier in the registry.
    EXPECT_EQ(AssetManager::GetPrefab<Chip>(
                  [](const std::shared_ptr<Chip>& chip) { return chip->gameObject()->name() == "Bomb"; })
                  ->gameObject()
                  ->name(),
              "Bomb");
    // RedChip, BlueChip and Bomb, since a Bomb is a Chip too.
    EXPECT_EQ(AssetManager::GetPrefabList<Chip>().size(), 3u);
    EXPECT_EQ(AssetManager::GetPrefab<Spark>("RedChip"), nullptr);
    EXPECT_FALSE(AssetManager::GetPrefab("RedChip")->activeInHierarchy()) << "templates never wake";
    EXPECT_EQ(AssetManager::GetPrefab<Chip>("RedChip")->awoken, 0);

    const auto created = AssetManager::Create<Bomb>();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name(), "Bomb");
    EXPECT_TRUE(created->gameObject()->activeSelf());
    EXPECT_EQ(created->context(), nullptr) << "Create registers nothing";
    EXPECT_EQ(AssetManager::Create("Missing"), nullptr);
}

TEST_F(AssetManagerTest, ADuplicateNameIsLoggedAndTheFirstKept) {
    Engine::LogCapture log;
    // Of the five names, Missing has no template and is dropped, which leaves four items: the
    // second RedChip is logged but stays in the list. Only RedChip and BlueChip count as Chip
    // here, because Bomb is not listed.
    UseRegistry({"RedChip", "Missing", "BlueChip", "RedChip", "Spark"});
    EXPECT_TRUE(AssetManager::IsContains("Spark")) << "the registry is built past the duplicate";
    EXPECT_FALSE(AssetManager::IsContains("Missing"));
    EXPECT_EQ(AssetManager::GetPrefabList<Chip>().size(), 2u);
    EXPECT_EQ(AssetManager::Instance()->aItems.size(), 4u) << "missing assets are dropped";
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "RedChip"));
}

TEST_F(AssetManagerTest, AMissingRegistryResourceGivesAnEmptyRegistry) {
    Engine::LogCapture log;
    // Reset only drops the registry. The look-up that follows builds a new one, so the error is
    // logged there.
    AssetManager::Reset();
    EXPECT_FALSE(AssetManager::IsContains("RedChip"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Korvane.ContentManager.AssetManager resource is not found. The new empty temporary "
                             "instance was created!"));
}

TEST_F(AssetManagerTest, TheRegistryIsLoadedFromItsResourceOnFirstUse) {
    Engine::LogCapture log;
    AssetManager::SetResourceSource([] {
        // Both entries are found by their first string, whether or not the second one is filled.
        return std::optional<std::vector<AssetManager::Item>>({{"Spark", "Effects/Spark"}, {"Bomb", ""}});
    });
    AssetManager::Reset();
    EXPECT_TRUE(AssetManager::IsContains("Spark"));
    EXPECT_FALSE(AssetManager::IsContains("RedChip"));
    EXPECT_EQ(AssetManager::GetPrefab<Chip>()->gameObject()->name(), "Bomb");
    EXPECT_TRUE(log.Of(Engine::LogType::Error).empty());
    // The source is static and TearDown leaves it in place, so it has to be removed here or later
    // tests would load from it.
    AssetManager::SetResourceSource(nullptr);
}

TEST_F(AssetManagerTest, TemplatesComeBackAfterTheSceneIsCleared) {
    const auto before = AssetManager::GetPrefab("RedChip");
    // Clearing the scene destroys the template objects, so the next look-up must notice the dead
    // one and build it again. Holding `before` keeps its address in use, so the two pointers
    // cannot be equal by chance.
    Engine::Scene::Clear();
    const auto after = AssetManager::GetPrefab("RedChip");
    ASSERT_TRUE(Engine::IsAlive(after));
    EXPECT_NE(after, before);
    EXPECT_NE(AssetManager::Emit<Chip>("RedChip", context), nullptr);
}

// Kills from kill hooks and from waiters while contexts hold the only references: emitting again
// must find only living, parked instances, and AddressSanitizer must stay silent.
TEST_F(AssetManagerTest, StressKillingFromKillHooksAndWaiters) {
    // Kills each Bomb as it joins the context, while the Emit that made it may still be running.
    // The handler belongs to this one context, so every new context needs its own.
    context->CatchAll<Bomb>([](std::shared_ptr<Bomb> bomb) { bomb->Kill(); });
    for (int round = 0; round < 8; ++round) {
        std::vector<std::weak_ptr<Chip>> emitted;
        for (int index = 0; index < 16; ++index) {
            const auto chip = AssetManager::Emit<Chip>(index % 2 ? "RedChip" : "BlueChip", context);
            // The context holds the piece and the piece holds the hook, so a strong pointer in the
            // hook would close a circle and keep all of them alive.
            const std::weak_ptr<LiveContext> weakContext = context;
            chip->onKill = [weakContext] {
                const auto owner = weakContext.lock();
                if (!owner) return;
                // The neighbour's own hook runs inside this kill, so one Kill can nest through
                // many pieces of the context.
                if (const auto neighbour = owner->Get<Chip>()) neighbour->Kill();
                AssetManager::Emit<Bomb>("Bomb", owner);
            };
            // Kept as weak pointers, so that the test itself does not keep the pieces alive.
            emitted.push_back(chip);
        }
        if (const auto first = emitted.front().lock()) first->Kill();
        // Kills the remaining pieces while their hooks still emit Bombs into the same context;
        // nothing may be left in it afterwards.
        context->Destroy();
        EXPECT_EQ(context->Count<Chip>(), 0) << round;
        context = LiveContext::Create("Level");
        context->CatchAll<Bomb>([](std::shared_ptr<Bomb> bomb) { bomb->Kill(); });
    }
    const auto pooled = Korvane::Reserve::Count();
    EXPECT_GT(pooled, 0u);
    const auto drained = LiveContext::Create("Drained");
    // The empty name accepts parked Chips and Bombs alike. One Emit per parked piece must bring
    // the count to exactly zero, which fails if an Emit makes a clone instead of taking from the
    // pool.
    for (std::size_t index = 0; index < pooled; ++index) EXPECT_NE(AssetManager::Emit<Chip>("", drained), nullptr);
    EXPECT_EQ(Korvane::Reserve::Count(), 0u);
}

} // namespace
} // namespace AssetTest
