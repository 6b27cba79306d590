/*
 * Checks that changed plain fields are noticed and pushed through their matching setters. The
 * marked pairs live in static state, so the fixture refills them before a test and clears them
 * afterwards. The setters log their names, which lets a test see which of them ran and in what
 * order.
 */
#include "framework/ui/animation/animator/AnimateProperty.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Korvane::AnimateProperty;

/// A shape whose animated fields must pass through setters that mark it for rebuilding.
class Shape : public Engine::Component {
public:
    float radius = 1;
    float width = 2;
    std::vector<std::string> set;
    float Radius() const { return shownRadius; }
    void Radius(float value) {
        shownRadius = value;
        set.push_back("Radius");
    }
    float Width() const { return shownWidth; }
    void Width(float value) {
        shownWidth = value;
        set.push_back("Width");
    }

private:
    float shownRadius = 1;
    float shownWidth = 2;
};

class Plain : public Engine::Component {};

class AnimatePropertyTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnimateProperty::Clear();
        AnimateProperty::Mark<Shape, float>("radius", &Shape::radius, "Radius", &Shape::Radius, &Shape::Radius);
        AnimateProperty::Mark<Shape, float>("width", &Shape::width, "Width", &Shape::Width, &Shape::Width);
    }
    void TearDown() override { AnimateProperty::Clear(); }
};

TEST_F(AnimatePropertyTest, CopiesChangedFieldsAndEveryPairAfterTheFirstCopied) {
    Shape shape;
    EXPECT_FALSE(AnimateProperty::Update(shape)) << "nothing differs";
    shape.width = 5;
    EXPECT_TRUE(AnimateProperty::Update(shape));
    EXPECT_EQ(shape.set, std::vector<std::string>{"Width"});
    EXPECT_EQ(shape.Width(), 5);
    shape.set.clear();
    shape.radius = 3;
    // Only radius differs here, 3 against the shown 1, yet Width is set again with its unchanged
    // 5. The order of the Mark calls in SetUp therefore decides which setters are repeated.
    EXPECT_TRUE(AnimateProperty::Update(shape));
    EXPECT_EQ(shape.set, (std::vector<std::string>{"Radius", "Width"})) << "a later setter may depend on an earlier";
    Plain plain;
    // A class without marked pairs has nothing to copy, so Update reports false.
    EXPECT_FALSE(AnimateProperty::Update(plain));
    EXPECT_EQ(AnimateProperty("Radius").ReferenceMemberName(), "Radius");
}

} // namespace
