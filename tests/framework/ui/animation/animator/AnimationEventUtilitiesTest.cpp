/*
 * Checks how an animation event finds its handler. The parameters that are set decide one kind,
 * and the object's components are then searched in turn for a handler registered under the event's
 * name that takes this kind. Handlers append to their component's call list, so the tests compare
 * who was called and with what value. The fixture registers the handlers and one object template
 * before each test, and clears the templates afterwards.
 */
#include "framework/ui/animation/animator/AnimationEventUtilities.h"
#include "engine/scene/Template.h"

#include "tests/framework/ui/animation/AnimationFixture.h"

#include <string>
#include <vector>

namespace {

using Korvane::AnimationEventUtilities;

/// Writes which of its handlers ran, with the argument it got.
class Listener : public Engine::Component {
public:
    std::vector<std::string> calls;
    void Plain() { calls.push_back("Plain"); }
    void Text(const std::string& value) { calls.push_back("Text " + value); }
    void Number(int value) { calls.push_back("Int " + std::to_string(value)); }
    void Real(float value) { calls.push_back("Float " + std::to_string(value)); }
    // The event carries only a name, and the handler gets the object found for it. A name without
    // a template still reaches this handler, but with null, logged as "none".
    void Thing(const std::shared_ptr<Engine::GameObject>& value) {
        calls.push_back("Object " + (value ? value->name() : std::string("none")));
    }
};

/// A second class on the same object: only events its handlers match reach it.
class Other : public Engine::Component {
public:
    std::vector<std::string> calls;
    void Hit(int value) { calls.push_back("Hit " + std::to_string(value)); }
};

class AnimationEventUtilitiesTest : public AnimationTesting::AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        // One name with a handler of each kind, in this order, as a class declaring them would.
        AnimationEventUtilities::Register<Listener>("Hit", &Listener::Text);
        // The handlers share one name and differ only in the type they take. Their order matters
        // for an event without a parameter, which goes to the one registered first: Text, with an
        // empty string.
        AnimationEventUtilities::Register<Listener>("Hit", &Listener::Number);
        AnimationEventUtilities::Register<Listener>("Hit", &Listener::Real);
        AnimationEventUtilities::Register<Listener>("Hit", &Listener::Thing);
        AnimationEventUtilities::Register<Listener>("Plain", &Listener::Plain);
        AnimationEventUtilities::Register<Other>("Hit", &Other::Hit);
        AnimationEventUtilities::Register<Other>("OnlyOther", &Other::Hit);
        Engine::TemplateObject spark;
        spark.name = "Spark";
        Engine::Templates::Register("Spark", spark);
    }
    void TearDown() override {
        Engine::Templates::Clear();
        AnimationFixture::TearDown();
    }
    // An empty string or a zero counts as not given. Event("Hit", {}, 0) is therefore the same as
    // Event("Hit") and cannot deliver the integer 0 to Number.
    static Engine::AnimationEvent Event(std::string function, std::string text = {}, int integer = 0, float number = 0,
                                        std::string object = {}) {
        Engine::AnimationEvent event;
        event.functionName = std::move(function);
        event.stringParameter = std::move(text);
        event.intParameter = integer;
        event.floatParameter = number;
        event.objectReferenceParameter = std::move(object);
        return event;
    }
};

TEST_F(AnimationEventUtilitiesTest, TheParameterKindDecidesTheHandlerAndTheFirstComponentThatTakesItWins) {
    struct Case {
        const char* what;
        Engine::AnimationEvent event;
        std::vector<std::string> listener;
        std::vector<std::string> other;
    };
    const Case cases[] = {
        {"text", Event("Hit", "a"), {"Text a"}, {}},
        {"integer over text", Event("Hit", "a", 3), {"Int 3"}, {}},
        {"float over integer", Event("Hit", "a", 3, 0.5f), {"Float 0.500000"}, {}},
        {"object over everything", Event("Hit", "a", 3, 0.5f, "Spark"), {"Object Spark"}, {}},
        {"unknown object", Event("Hit", {}, 0, 0, "Nothing"), {"Object none"}, {}},
        {"no parameter takes the first handler with its empty value", Event("Hit"), {"Text "}, {}},
        {"parameterless handler", Event("Plain"), {"Plain"}, {}},
        {"a name only the later component knows", Event("OnlyOther", {}, 4), {}, {"Hit 4"}},
        {"a name nobody knows is dropped", Event("Missing", "x"), {}, {}},
        {"a text for a parameterless handler is not taken", Event("Plain", "x"), {}, {}},
    };
    // Each row gets a new object, so both call lists start empty. Listener is added before Other;
    // for the integer 3 both have a matching "Hit" handler, but only Listener runs and Other stays
    // empty.
    for (const Case& test : cases) {
        const auto object = Engine::GameObject::Create();
        const auto listener = object->AddComponent<Listener>();
        const auto other = object->AddComponent<Other>();
        AnimationEventUtilities::Invoke(*object, test.event);
        EXPECT_EQ(listener->calls, test.listener) << test.what;
        EXPECT_EQ(other->calls, test.other) << test.what;
    }
}

TEST_F(AnimationEventUtilitiesTest, KindsFollowTheLaterRule) {
    using Kind = AnimationEventUtilities::ParameterKind;
    EXPECT_EQ(AnimationEventUtilities::KindOf(Event("f")), Kind::None);
    EXPECT_EQ(AnimationEventUtilities::KindOf(Event("f", "t")), Kind::String);
    EXPECT_EQ(AnimationEventUtilities::KindOf(Event("f", "t", 1)), Kind::Int);
    // Kinds rank from text through integer and float to object, and the highest one set wins. Here
    // the zero integer is skipped and 2 makes it a Float; in the next line the name "o" outranks
    // both numbers.
    EXPECT_EQ(AnimationEventUtilities::KindOf(Event("f", "", 0, 2)), Kind::Float);
    EXPECT_EQ(AnimationEventUtilities::KindOf(Event("f", "", 1, 2, "o")), Kind::Object);
}

} // namespace
