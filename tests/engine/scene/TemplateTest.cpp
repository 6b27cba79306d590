/*
 * Checks that a registered description of an object tree turns into live objects. The fixture
 * installs a factory that maps a component name to a test component, and that component notes what
 * it could already see when it woke. Instances are active copies independent of each other, while
 * a prototype is one shared inactive object, made once and kept until it is destroyed or its
 * template is replaced.
 */
#include "engine/scene/Template.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/SceneFixture.h"

namespace {

using Engine::GameObject;
using Engine::TemplateObject;
using Engine::Templates;

/// A component with fields, which records whether they were set before it woke.
class Mover : public Engine::Behaviour {
public:
    float speed = 0;
    std::string label;
    bool sawFieldsWhenAwake = false;
    bool sawChildWhenAwake = false;
    void SetFields(const Engine::FieldValues& fields) override {
        // The current value serves as fallback, so a field absent from the template keeps its
        // default.
        speed = fields.Float("speed", speed);
        label = fields.Text("label", label);
    }

protected:
    void Awake() override {
        // Speed starts at 0 and the test tree gives non-zero speeds, so a non-zero value here
        // proves that SetFields ran before Awake.
        sawFieldsWhenAwake = speed != 0;
        sawChildWhenAwake = transform()->childCount() > 0;
    }
};

class TemplateTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Templates::Clear();
        Templates::SetComponentFactory([](std::string_view name) -> std::shared_ptr<Engine::Component> {
            if (name == "Test.Mover") return std::make_shared<Mover>();
            // Null stands for an unknown component name. "Test.Missing" takes this path on
            // purpose.
            return nullptr;
        });
    }
    void TearDown() override {
        // Templates and the factory are static state, so they are reset here to keep them from
        // reaching the next test.
        Templates::Clear();
        Templates::SetComponentFactory(nullptr);
        SceneFixture::TearDown();
    }

    // A small tree with the awkward cases in it: an inactive child, an unknown component, and a
    // child whose placement depends on the root's scale. Vectors are written as text with x
    // between the numbers.
    static TemplateObject Piece() {
        TemplateObject root;
        root.name = "Piece";
        root.tag = "Chip";
        root.transform = {{"position", "1x2x0"}, {"scale", "2x2x1"}};
        root.components = {{"Test.Mover", {{"speed", "2.5"}, {"label", "fast"}}}};
        TemplateObject glow;
        glow.name = "Glow";
        glow.active = false;
        glow.components = {{"Test.Mover", {{"speed", "1"}}}, {"Test.Missing", {}}};
        TemplateObject shadow;
        shadow.name = "Shadow";
        shadow.transform = {{"position", "0x-0.5x0"}};
        root.children = {glow, shadow};
        return root;
    }
};

TEST_F(TemplateTest, InstantiateCopiesTheWholeTreeWithFields) {
    Templates::Register("Piece", Piece());
    Engine::LogCapture log;
    const auto first = Templates::Instantiate("Piece");
    const auto second = Templates::Instantiate("Piece");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Test.Missing"));

    for (const auto& copy : {first, second}) {
        EXPECT_EQ(copy->name(), "Piece");
        EXPECT_EQ(copy->tag(), "Chip");
        EXPECT_EQ(copy->transform()->localPosition(), (Engine::Vector3{1, 2, 0}));
        const auto mover = copy->GetComponent<Mover>();
        ASSERT_TRUE(mover);
        EXPECT_EQ(mover->speed, 2.5f);
        EXPECT_EQ(mover->label, "fast");
        EXPECT_TRUE(mover->sawFieldsWhenAwake);
        // The children must be attached before the root's Awake runs, not just the root's own
        // fields set.
        EXPECT_TRUE(mover->sawChildWhenAwake);
        ASSERT_EQ(copy->transform()->childCount(), 2);
        const auto glow = copy->transform()->GetChild(0)->gameObject();
        EXPECT_EQ(glow->name(), "Glow");
        EXPECT_FALSE(glow->activeSelf());
        // The unknown component is logged and left out, while the one listed beside it is still
        // created.
        EXPECT_EQ(glow->GetComponents<Mover>().size(), 1u);
        EXPECT_EQ(glow->GetComponent<Mover>()->speed, 1.0f);
        const auto shadow = copy->transform()->Find("Shadow");
        ASSERT_TRUE(shadow);
        // The local offset -0.5 is scaled by the root's 2 to -1, so y is 2 - 1 = 1.
        EXPECT_EQ(shadow->position(), (Engine::Vector3{1, 1, 0}));
    }
    // Changing one copy must reach neither the other copy nor the registered template.
    first->GetComponent<Mover>()->speed = 9;
    EXPECT_EQ(second->GetComponent<Mover>()->speed, 2.5f);
    EXPECT_EQ(Templates::Find("Piece")->components[0].fields.Float("speed"), 2.5f);
}

TEST_F(TemplateTest, PrototypesShowComponentsWithoutWakingThem) {
    Templates::Register("Piece", Piece());
    const auto prototype = Templates::Prototype("Piece");
    ASSERT_TRUE(prototype);
    EXPECT_FALSE(prototype->activeSelf());
    const auto mover = prototype->GetComponent<Mover>();
    ASSERT_TRUE(mover);
    EXPECT_EQ(mover->label, "fast");
    // The label shows that the fields were filled in, so a false flag here means Awake has not run
    // on the inactive prototype.
    EXPECT_FALSE(mover->sawFieldsWhenAwake);
    EXPECT_EQ(Templates::Prototype("Piece"), prototype);
    // A destroyed prototype must not be handed out again. The test still holds the old pointer, so
    // the new object cannot share its address and the comparison is sound.
    GameObject::DestroyImmediate(prototype);
    const auto again = Templates::Prototype("Piece");
    EXPECT_NE(again, prototype);
    EXPECT_TRUE(again->IsAlive());
    // Registering the name again has to drop the prototype built from the old template. A template
    // with no name set yields "GameObject".
    Templates::Register("Piece", TemplateObject{});
    EXPECT_EQ(Templates::Prototype("Piece")->name(), "GameObject");
}

TEST_F(TemplateTest, UnknownNamesAndReplacedTemplates) {
    Engine::LogCapture log;
    EXPECT_FALSE(Templates::Instantiate("Nothing"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Unknown template: Nothing"));

    Templates::Register("A", Piece());
    TemplateObject plain;
    plain.name = "Plain";
    Templates::Register("B", plain);
    // Registering "A" a second time replaces its content without adding a second entry to the
    // names.
    Templates::Register("A", plain);
    EXPECT_EQ(Templates::Names(), (std::vector<std::string>{"A", "B"}));
    const auto parent = GameObject::Create("parent");
    const auto copy = Templates::Instantiate("A", parent->transform());
    EXPECT_EQ(copy->name(), "Plain");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
}

} // namespace
