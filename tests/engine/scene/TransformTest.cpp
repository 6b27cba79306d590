/*
 * Checks the placement mark of a transform, a value that can be compared to learn whether anything
 * moved it. Each case builds a fresh chain of canvas, panel and leaf, takes the leaf's mark and
 * corners, makes one write and expects both to differ. A second test covers the opposite side,
 * writes that must leave the mark alone, and then the loss of an ancestor.
 */
#include "engine/scene/Transform.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

#include "tests/engine/SceneFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

// The cast is unchecked, so it may be used just on objects made with CreateWithRectTransform.
std::shared_ptr<RectTransform> Rect(const std::shared_ptr<GameObject>& object) {
    return std::static_pointer_cast<RectTransform>(object->transform());
}

// A canvas, a panel on it and a leaf on the panel: the leaf's world corners hang on every field above it.
struct Chain {
    // These initialisers run before the constructor body, so the four objects exist as separate
    // roots when the body starts to link them.
    std::shared_ptr<GameObject> canvas = GameObject::CreateWithRectTransform("canvas");
    std::shared_ptr<GameObject> panel = GameObject::CreateWithRectTransform("panel");
    std::shared_ptr<GameObject> leaf = GameObject::CreateWithRectTransform("leaf");
    std::shared_ptr<GameObject> elsewhere = GameObject::CreateWithRectTransform("elsewhere");

    // The other tree is placed first, so a move into it is seen by the move itself, not by its newer stamps.
    Chain() {
        Rect(elsewhere)->SetAnchoredPosition({500, 500});
        Rect(canvas)->SetSizeDelta({400, 300});
        Rect(panel)->SetParent(Rect(canvas), false);
        Rect(panel)->SetAnchorMin({0, 0});
        Rect(panel)->SetAnchorMax({1, 1});
        // The panel is 400 - 40 = 360 wide and 300 - 20 = 280 high, which leaves margins of 20 and
        // 10.
        Rect(panel)->SetSizeDelta({-40, -20});
        Rect(leaf)->SetParent(Rect(panel), false);
        Rect(leaf)->SetAnchorMin({0, 0});
        // The leaf covers the left half of the panel, 180 by 280. Lying off centre and taking its
        // size from the panel, it is moved by a rotation as well as by a change of size.
        Rect(leaf)->SetAnchorMax({0.5f, 1});
        Rect(leaf)->SetSizeDelta({0, 0});
    }
};

class TransformTest : public SceneFixture {};

TEST_F(TransformTest, EveryWriteAboveALeafChangesItsPlacementMarkWithItsCorners) {
    struct Case {
        std::string name;
        std::function<void(Chain&)> write;
    };
    // Each case makes a single write, so a setter that fails to change the mark is reported under
    // its own name.
    const std::vector<Case> cases = {
        {"canvas SetLocalPosition",
         [](Chain& c) {
             Rect(c.canvas)->SetLocalPosition({5, 6, 0});
         }},
        {"panel depth only",
         [](Chain& c) {
             // Depth is the one value that changes here, so a comparison that looked at x and y
             // alone would miss it.
             Rect(c.panel)->SetLocalPosition({0, 0, 3});
         }},
        {"canvas SetLocalRotation",
         [](Chain& c) {
             Rect(c.canvas)->SetLocalRotation(Engine::Quaternion::Euler({0, 0, 30}));
         }},
        {"panel SetLocalEulerAngles",
         [](Chain& c) {
             Rect(c.panel)->SetLocalEulerAngles({0, 0, 90});
         }},
        {"canvas SetLocalScale",
         [](Chain& c) {
             Rect(c.canvas)->SetLocalScale({2, 2, 1});
         }},
        {"panel SetPosition",
         [](Chain& c) {
             Rect(c.panel)->SetPosition({7, 8, 0});
         }},
        {"panel SetRotation",
         [](Chain& c) {
             Rect(c.panel)->SetRotation(Engine::Quaternion::Euler({0, 0, 45}));
         }},
        {"canvas SetEulerAngles",
         [](Chain& c) {
             Rect(c.canvas)->SetEulerAngles({0, 0, 10});
         }},
        {"panel Translate",
         [](Chain& c) {
             Rect(c.panel)->Translate({1, 0, 0});
         }},
        {"panel SetParent keeping the world", [](Chain& c) { Rect(c.panel)->SetParent(Rect(c.elsewhere), true); }},
        {"panel SetParent keeping the local values",
         [](Chain& c) { Rect(c.panel)->SetParent(Rect(c.elsewhere), false); }},
        {"canvas SetAnchoredPosition",
         [](Chain& c) {
             Rect(c.canvas)->SetAnchoredPosition({3, 4});
         }},
        {"canvas SetSizeDelta",
         [](Chain& c) {
             // The extra width travels down two levels: the panel grows to 800 - 40 = 760 and the
             // leaf to 380.
             Rect(c.canvas)->SetSizeDelta({800, 300});
         }},
        {"panel SetAnchorMin",
         [](Chain& c) {
             Rect(c.panel)->SetAnchorMin({0.25f, 0});
         }},
        {"panel SetAnchorMax",
         [](Chain& c) {
             Rect(c.panel)->SetAnchorMax({0.75f, 1});
         }},
        {"panel SetPivot",
         [](Chain& c) {
             Rect(c.panel)->SetPivot({0, 0});
         }},
        {"panel SetOffsetMin",
         [](Chain& c) {
             // The left margin goes from 20 to 10 while the lower one already is 10, so the panel
             // widens from 360 to 370.
             Rect(c.panel)->SetOffsetMin({10, 10});
         }},
        {"panel SetOffsetMax",
         [](Chain& c) {
             Rect(c.panel)->SetOffsetMax({-10, -10});
         }},
        {"panel SetSizeWithCurrentAnchors",
         [](Chain& c) { Rect(c.panel)->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50); }},
        {"panel SetFields",
         [](Chain& c) {
             // The same size delta given as text: the panel shrinks to 400 - 100 = 300 and the
             // leaf to 150.
             Rect(c.panel)->SetFields({{"sizeDelta", "-100x-20"}});
         }},
        {"canvas SetFields scale",
         [](Chain& c) {
             Rect(c.canvas)->SetFields(Engine::FieldValues{{"scale", "3x3x1"}});
         }},
        {"leaf itself",
         [](Chain& c) {
             Rect(c.leaf)->SetAnchoredPosition({1, 1});
         }},
    };
    for (const Case& each : cases) {
        // A new chain for each case keeps the writes from adding up.
        Chain chain;
        const auto leaf = Rect(chain.leaf);
        const Transform::PlacementMark before = leaf->Placement();
        const auto corners = leaf->GetWorldCorners();
        // The corners were read after the mark was taken, so this shows that computing them does
        // not count as a move.
        EXPECT_EQ(leaf->Placement(), before) << each.name << ": reading moves nothing";
        each.write(chain);
        // Guards the test itself: if the write left the corners where they were, a changed mark
        // would prove nothing.
        EXPECT_NE(leaf->GetWorldCorners(), corners) << each.name << ": the case must move the leaf";
        EXPECT_NE(leaf->Placement(), before) << each.name;
        // Empties the scene so that the chains of earlier cases do not pile up in it.
        Engine::Scene::Clear();
    }
}

TEST_F(TransformTest, APlacementMarkStaysWhileOnlyOtherTransformsMoveAndChangesWhenAnAncestorGoesAway) {
    Chain chain;
    const auto leaf = Rect(chain.leaf);
    const Transform::PlacementMark before = leaf->Placement();
    Rect(chain.elsewhere)->SetAnchoredPosition({1, 2});
    // Writes back the value just read, which must not count as a change.
    Rect(chain.panel)->SetSizeDelta(Rect(chain.panel)->sizeDelta());
    EXPECT_EQ(leaf->Placement(), before) << "a sibling tree and a write of the same value do not move the leaf";

    // The leaf outlives its parents only through this test's own reference.
    const auto panel = Rect(chain.panel);
    // Both rectangles were fetched before this call, because a destroyed object no longer hands
    // out its transform. Dropping the test's reference to the canvas as well leaves the panel
    // without an ancestor, so its depth counts just itself.
    GameObject::DestroyImmediate(chain.canvas);
    chain.canvas.reset();
    EXPECT_NE(leaf->Placement(), before);
    EXPECT_EQ(panel->Placement().depth, 1u);
}

} // namespace
