/*
 * Builds an object from a template whose components are named by strings, and checks that the
 * names are resolved through the type registry. The fixture registers the engine's components and
 * two classes of its own, one a component and one not. Instantiation then creates the components,
 * passes them their text fields and logs an error for the name that is no component.
 */
#include "framework/core/behaviours/EngineComponents.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/types/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

/// A game component registered the way the game's libraries register theirs.
class Spinner : public Engine::Behaviour {
public:
    float speed = 0;
    // Template fields arrive as text and are converted here, so "3" becomes 3.
    void SetFields(const Engine::FieldValues& fields) override { speed = fields.Float("speed"); }
};

/// A registered class that is not a component.
class Record {};

class EngineComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scene::Clear();
        // The registry is a singleton, so it is emptied before the names are registered afresh.
        Korvane::TypeRegistry::Instance().Clear();
        Korvane::RegisterEngineComponents();
        Korvane::TypeRegistry::Instance().Register<Spinner, Engine::Behaviour>("KMatchThree.Test.Spinner");
        // Registered without a base class, so the name is known but cannot be created as a
        // component.
        Korvane::TypeRegistry::Instance().Register<Record>("KMatchThree.Test.Record");
    }
    void TearDown() override {
        Engine::Scene::Clear();
        Engine::Templates::Clear();
        Engine::Templates::SetComponentFactory(nullptr);
        Korvane::TypeRegistry::Instance().Clear();
    }
};

TEST_F(EngineComponentsTest, TemplatesCreateRegisteredComponentsByFullName) {
    Engine::TemplateObject tree;
    tree.name = "Chip";
    tree.components = {{"Engine.SpriteRenderer", {{"sortingOrder", "4"}, {"color", "255.0.0.255"}}},
                       {"KMatchThree.Test.Spinner", {{"speed", "3"}}},
                       {"KMatchThree.Test.Record", {}}};
    // Has to exist before the instantiation to catch the error logged during it.
    Engine::LogCapture log;
    const auto chip = Engine::Templates::Instantiate(tree);
    ASSERT_TRUE(chip);
    const auto renderer = chip->GetComponent<Engine::SpriteRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->sortingOrder(), 4);
    // The text holds red, green, blue and alpha from 0 to 255, parted by dots.
    EXPECT_EQ(renderer->color(), Engine::Color::red());
    ASSERT_TRUE(chip->GetComponent<Spinner>());
    EXPECT_EQ(chip->GetComponent<Spinner>()->speed, 3);
    // The renderer and the spinner are two of the three; the Record entry adds none and does not
    // stop the others from being built.
    EXPECT_EQ(chip->GetAllComponents().size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "KMatchThree.Test.Record"));
}

} // namespace
