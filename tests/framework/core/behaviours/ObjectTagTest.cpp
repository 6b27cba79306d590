/*
 * Puts tagged objects into the scene and checks the static table that finds them by tag.
 * Initialize fills the table from the objects already in the scene, destruction takes an object
 * out again, and the unload hook empties it. A last test listens to the event a tag raises when it
 * is switched on or off.
 */
#include "framework/core/behaviours/ObjectTag.h"

#include "engine/platform/MainThread.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Scene.h"
#include "framework/core/launch/OnLaunchAttribute.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Utilities::ObjectTag;

class ObjectTagTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::MainThread::Record(); }
    void TearDown() override {
        // The unload is invoked before the launch hooks are reset, because it is what empties the
        // static tag table between tests.
        Korvane::Utilities::OnLaunchAttribute::unload().Invoke();
        Korvane::Utilities::OnLaunchAttribute::Reset();
        Engine::Scene::Clear();
    }
    static std::shared_ptr<ObjectTag> Tagged(const std::string& name, const std::string& tag, bool active = true) {
        const auto object = Engine::GameObject::Create(name);
        object->SetActive(active);
        const auto component = std::make_shared<ObjectTag>();
        // The tag and the active state are in place before the component is added, so an inactive
        // object does not wake with it.
        component->SetFields(Engine::FieldValues{{"tag", tag}});
        object->AddComponent(component);
        return component;
    }
};

TEST_F(ObjectTagTest, TheLaunchFilesEveryTagIncludingInactiveObjects) {
    const auto first = Tagged("first", "Slot");
    const auto hidden = Tagged("hidden", "Slot", false);
    const auto other = Tagged("other", "Exit");
    // Runs after the objects are made, since it collects what the scene holds at that moment, the
    // inactive one included.
    ObjectTag::Initialize();

    EXPECT_EQ(ObjectTag::Get("Slot"), first->gameObject());
    EXPECT_EQ(ObjectTag::GetAll("Slot"),
              (std::vector<std::shared_ptr<Engine::GameObject>>{first->gameObject(), hidden->gameObject()}));
    // The typed form returns the components of that class and not their objects.
    EXPECT_EQ(ObjectTag::GetAll<ObjectTag>("Exit"), (std::vector<std::shared_ptr<ObjectTag>>{other}));
    const auto random = ObjectTag::GetRandom("Slot");
    EXPECT_TRUE(random == first->gameObject() || random == hidden->gameObject());

    EXPECT_TRUE(ObjectTag::GetAll("Unknown").empty());
    EXPECT_EQ(ObjectTag::Get("Unknown"), nullptr);
    EXPECT_EQ(ObjectTag::GetRandom("Unknown"), nullptr);
}

TEST_F(ObjectTagTest, DestroyedObjectsLeaveTheirTagAndUnloadClearsTheTable) {
    const auto first = Tagged("first", "Slot");
    const auto second = Tagged("second", "Slot");
    ObjectTag::Initialize();
    // No second Initialize follows, so the destruction itself must remove the entry.
    Engine::GameObject::DestroyImmediate(first->gameObject());
    EXPECT_EQ(ObjectTag::GetAll("Slot"), (std::vector<std::shared_ptr<Engine::GameObject>>{second->gameObject()}));
    Korvane::Utilities::OnLaunchAttribute::unload().Invoke();
    EXPECT_EQ(ObjectTag::Get("Slot"), nullptr);
}

TEST_F(ObjectTagTest, EnablingAndDisablingRaiseTheStatusEvent) {
    const auto tag = Tagged("first", "Slot");
    std::vector<bool> seen;
    // The listener is added after the component woke, so the first enabling is not among the
    // recorded values.
    tag->onEnableStatusChanged.Add([&](bool value) { seen.push_back(value); });
    tag->gameObject()->SetActive(false);
    tag->gameObject()->SetActive(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // The listener refers to a local vector, while the tag stays in the scene until TearDown;
    // clearing it keeps the later destruction from writing to a vector that is gone.
    tag->onEnableStatusChanged.Clear();
}

} // namespace
