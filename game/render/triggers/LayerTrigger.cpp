/*
 * Changes the look of a piece body as its layer count moves: Trigger walks the body, and SetLayer
 * compares the count with each part's own layer and calls one of three hooks that the subclasses
 * fill in. Coloured parts need Repaint before Trigger, because a new colour only stores a sprite,
 * which shows at the next exact match.
 */
#include "game/render/triggers/LayerTrigger.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/ui/meshes/effects/IMeshEffect.h"
#include "game/render/triggers/SetSpriteRepaint.h"

namespace KMatchThree::Core {

void LayerTrigger::Trigger(const std::shared_ptr<Engine::GameObject>& object, std::int32_t count) {
    if (!Engine::IsAlive(object)) return;
    // Inactive objects must be searched too: a trigger that has hidden its own object could
    // otherwise not be told to show it again.
    for (const auto& trigger : object->GetComponentsInChildren<LayerTrigger>(true)) trigger->SetLayer(count);
}

void LayerTrigger::SetLayer(std::int32_t count) {
    // The hooks are named from the trigger's side: for layer 2, a count of 3 calls OnLayerBelow, 2
    // calls OnLayer and 1 calls OnLayerAbove.
    if (layer < count)
        OnLayerBelow();
    else if (layer > count)
        OnLayerAbove();
    else
        OnLayer();
}

void LayerTrigger::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    layer = fields.Int("layer", layer);
}

void SetActiveLayerTrigger::SetFields(const Engine::FieldValues& fields) {
    LayerTrigger::SetFields(fields);
    less = fields.Bool("less", less);
    equal = fields.Bool("equal", equal);
    greater = fields.Bool("greater", greater);
}

// With the default flags a part of layer 2 is shown at counts 3 and 2 and hidden at 1.
void SetActiveLayerTrigger::OnLayerBelow() { active(less); }
void SetActiveLayerTrigger::OnLayer() { active(equal); }
void SetActiveLayerTrigger::OnLayerAbove() { active(greater); }

void SpriteLayerTrigger::SetFields(const Engine::FieldValues& fields) {
    LayerTrigger::SetFields(fields);
    if (const std::string* name = fields.Find("sprite")) sprite = Engine::UI::SpriteSheet::FindSprite(*name);
}

void SpriteLayerTrigger::OnLayer() {
    if (const auto renderer = GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(sprite);
}

void SpriteColoredLayerTrigger::Repaint(const std::shared_ptr<Engine::GameObject>& object, std::int32_t colorID) {
    if (!Engine::IsAlive(object)) return;
    for (const auto& trigger : object->GetComponentsInChildren<SpriteColoredLayerTrigger>(true))
        trigger->SetColor(colorID);
}

void SpriteColoredLayerTrigger::SetFields(const Engine::FieldValues& fields) {
    LayerTrigger::SetFields(fields);
    ColorID = fields.Int("ColorID", ColorID);
    if (const std::string* path = fields.Find("spriteRepaint")) repaintPath = *path;
}

void SpriteColoredLayerTrigger::SetColor(std::int32_t colorID) {
    if (repaintPath) {
        // The path names an object of the body, which exists only once the whole template is built.
        const auto own = transform();
        const auto target = !own ? nullptr : repaintPath->empty() ? own : own->Find(*repaintPath);
        if (target) spriteRepaint = target->gameObject()->GetComponent<SetSpriteRepaint>();
        // The path is dropped even when it leads nowhere, so it is looked up once per reading;
        // spriteRepaint then keeps its earlier value.
        repaintPath.reset();
    }
    ColorID = colorID;
    if (spriteRepaint) sprite = spriteRepaint->GetSprite(colorID);
}

void SpriteColoredLayerTrigger::OnLayer() {
    if (const auto renderer = GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(sprite);
}

// Tries each component for the mesh interface and stops at the first match, so a second shape on
// the object keeps its asset.
void ReshapeLayerTrigger::OnLayer() {
    if (const auto object = gameObject())
        for (const auto& component : object->GetComponents<Engine::Component>())
            if (const auto shape = std::dynamic_pointer_cast<Korvane::Shapes::IMeshAssetComponent>(component)) {
                shape->meshAsset(meshAsset);
                return;
            }
}

} // namespace KMatchThree::Core
