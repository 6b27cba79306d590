/*
 * Rings the slots being chosen with pooled glow sprites. On every Draw, Chosen reads the slots
 * from the kind of gameplay running, Glow hands out a renderer under the field's root for each,
 * and the rest of the pool is hidden. The glows hang under the board, so they can die with it, and
 * dead ones must leave the pool before it is used again.
 */
#include "game/screens/level/ChosenChips.h"

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "game/board/field/Field.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/chain/MatchChainGameplay.h"
#include "game/gameplay/tap/MatchClickGameplay.h"

namespace KMatchThree {
namespace {

// Under the chips of the slot (their bodies draw from order 1 up), over the board's tiles, and
// larger than a chip, so it rings it.
constexpr int glowOrder = 0;
constexpr float glowScale = 1.4f;

// A chain gives its path only while it is being drawn; a tap's group is worked out afresh by its
// matcher. Other gameplays give nothing.
std::vector<std::shared_ptr<Core::Slot>> Chosen(const Core::LevelGameplay& gameplay) {
    if (const auto* chain = dynamic_cast<const Core::MatchChainGameplay*>(&gameplay))
        return chain->stackFilling ? chain->selectedSlots() : std::vector<std::shared_ptr<Core::Slot>>{};
    if (const auto* tap = dynamic_cast<const Core::MatchClickGameplay*>(&gameplay)) {
        std::vector<std::shared_ptr<Core::Slot>> group;
        // The slot alone is not enough: the button must be held and the board ready for a turn.
        if (tap->matchingSlot && Engine::Input::GetMouseButton(0) && tap->IsWaitingForPlayerTurn())
            tap->Matcher(group, tap->matchingSlot);
        // A lone chip gets no glow.
        if (group.size() < 2) group.clear();
        return group;
    }
    return {};
}

} // namespace

ChosenChips::~ChosenChips() {
    // The board may have gone first and taken its glows along.
    for (const auto& glow : glows)
        if (glow && Engine::IsAlive(glow->gameObject())) Engine::GameObject::Destroy(glow->gameObject());
}

std::shared_ptr<Engine::SpriteRenderer> ChosenChips::Glow(std::size_t index,
                                                          const std::shared_ptr<Engine::Transform>& parent) {
    while (glows.size() <= index) {
        const auto object = Engine::GameObject::Create("Chosen Chip");
        const auto renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(Engine::UI::SpriteSheet::FindSprite("pieces/glow"));
        renderer->SetSortingLayerName("Pieces");
        renderer->SetSortingOrder(glowOrder);
        object->transform()->SetLocalScale({glowScale, glowScale, 1});
        glows.push_back(renderer);
    }
    const auto& glow = glows[index];
    // Reparents only when the glow hung under another root or none.
    if (glow->transform()->parent() != parent) glow->transform()->SetParent(parent, false);
    glow->gameObject()->SetActive(true);
    return glow;
}

void ChosenChips::Draw(const Autoplay::OpenLevel& level) {
    // Glows of a board that is gone went with its root.
    std::erase_if(glows, [](const auto& glow) { return !glow || !Engine::IsAlive(glow->gameObject()); });
    // Serves as the next free index while placing, and ends as the number Count reports.
    shown = 0;
    const auto field = level.Board();
    const auto gameplay = level.Gameplay();
    if (field && field->root && gameplay)
        for (const auto& slot : Chosen(*gameplay)) {
            if (!slot) continue;
            // Used as a local position under the field's root, with no conversion to world space.
            const Engine::Vector2 at = slot->position();
            Glow(shown++, field->root)->transform()->SetLocalPosition({at.x, at.y, 0});
        }
    // When a path shrinks from 5 slots to 3, glows 3 and 4 are hidden here.
    for (std::size_t index = shown; index < glows.size(); ++index) glows[index]->gameObject()->SetActive(false);
}

} // namespace KMatchThree
