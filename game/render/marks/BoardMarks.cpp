/*
 * Walks the slots of a built board once, in the constructor, and hangs sprite objects under the
 * board's root. The first falling side of a slot decides both where its marks stand and how they
 * are turned. The objects made are kept in a list, which the destructor uses to remove them, so
 * the marks last as long as this object does.
 */
#include "game/render/marks/BoardMarks.h"

#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/core/values/Side.h"
#include "game/board/field/Field.h"
#include "game/board/generators/ChipGenerator.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/pipeline/LevelGameplay.h"

namespace KMatchThree::Core {
namespace {

using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

// How far from a slot's centre the marks stand: the spout on the edge pieces come in by, the arrow
// near the edge they leave by, so neither hides the piece in the middle.
constexpr float spoutDistance = 0.36f;
constexpr float arrowDistance = 0.2f;

// Both pictures are drawn pointing down; a side's angle counts from Right.
float TurnFromDown(Side side) { return static_cast<float>(Sides::ToAngle(side) + 90); }

// With several falling entries only the first gives the direction; a slot without entries counts
// as falling to the bottom.
Side FallingSide(const Slot& slot) { return slot.Falling().empty() ? Side::Bottom : slot.Falling().front().first; }

// A second entry is enough to fail this test, even when the first is Bottom.
bool FallsOnlyDown(const Slot& slot) {
    return slot.Falling().empty() || (slot.Falling().size() == 1 && slot.Falling().front().first == Side::Bottom);
}

} // namespace

BoardMarks::BoardMarks(const std::shared_ptr<Field>& field) {
    const auto gameplay = field ? std::dynamic_pointer_cast<LevelGameplay>(field->gameplay) : nullptr;
    // A board that can't be marked leaves the list empty and both counts at 0.
    if (!field || !field->IsBuilt() || !field->root || !gameplay || !gameplay->slots) return;
    for (const auto& [coordinate, slot] : gameplay->slots->all) {
        if (!slot) continue;
        const Engine::Vector2 centre = slot->position();
        const Side side = FallingSide(*slot);
        const Engine::Vector2 way = Sides::ToVector2(side);
        if (slot->GetContent<ChipGenerator>()) {
            // The spout stands against the fall: for a slot falling to the right it is 0.36 left
            // of the centre.
            const Engine::Vector2 at = centre - way * spoutDistance;
            Place(field, "kinds/generator", at.x, at.y, TurnFromDown(side), 45);
            ++generators;
        }
        // Tested apart from the generator, so one slot can carry both marks; the spout's order 45
        // draws it over the arrow's 44.
        if (!FallsOnlyDown(*slot)) {
            const Engine::Vector2 at = centre + way * arrowDistance;
            Place(field, "kinds/gravity", at.x, at.y, TurnFromDown(side), 44);
            ++arrows;
        }
    }
}

BoardMarks::~BoardMarks() {
    // A mark may already have been destroyed elsewhere, so each is checked first.
    for (const auto& object : objects)
        if (Engine::IsAlive(object)) Engine::GameObject::Destroy(object);
}

void BoardMarks::Place(const std::shared_ptr<Field>& field, const char* sprite, float x, float y, float degrees,
                       int order) {
    const auto picture = Engine::UI::SpriteSheet::FindSprite(sprite);
    if (!picture) return;
    const auto object = Engine::GameObject::Create("Board Mark");
    object->transform()->SetParent(field->root, false);
    // The position is relative to the root, which is why the parent is set before it.
    object->transform()->SetLocalPosition({x, y, 0});
    object->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, degrees));
    const auto renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(picture);
    renderer->SetSortingLayerName("Pieces");
    renderer->SetSortingOrder(order);
    objects.push_back(object);
}

} // namespace KMatchThree::Core
