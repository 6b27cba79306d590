/*
 * Lets the level script choose the body name of a plain chip before the body is made, and passes
 * overlay sprites on to the component under that body.
 */
#include "game/board/kinds/SimpleChip.h"

#include "engine/scene/GameObject.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/SpaceObject.h"
#include "game/board/animation/ContentOverlay.h"
#include "game/board/levels/LevelScriptBase.h"

namespace KMatchThree::Core {

std::shared_ptr<Korvane::Spaces::SpaceObject> SimpleChip::EmitBody() {
    const auto own = context();
    // The name has to be set before WhiteChip::EmitBody runs; a missing or empty chipBody leaves
    // the chip's own name.
    if (const auto script = own ? own->GetArgument<LevelScriptBase>() : nullptr)
        if (script->chipBody && !script->chipBody->empty()) bodyName(*script->chipBody);
    return WhiteChip::EmitBody();
}

void SimpleChip::SetOverlay(std::shared_ptr<Engine::Sprite> sprite) {
    if (!body || !body->gameObject()) return;
    if (const auto overlay = body->gameObject()->GetComponentInChildren<ContentOverlay>())
        overlay->SetOverlay(std::move(sprite));
}

} // namespace KMatchThree::Core
