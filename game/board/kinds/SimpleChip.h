#pragma once

#include "game/board/kinds/IContentWithOverlay.h"
#include "game/board/kinds/WhiteChip.h"

namespace KMatchThree::Core {

/// The plain coloured chip that fills the board; a hit may ask it to skip its destroying effect.
class SimpleChip : public WhiteChip, public IColored, public IContentWithOverlay {
public:
    /// Takes the level's "chipBody" as its body name when the level names one, then makes the body.
    std::shared_ptr<Korvane::Spaces::SpaceObject> EmitBody() override;
    /// Sets the sprite of the content overlay under the body, when there is one.
    void SetOverlay(std::shared_ptr<Engine::Sprite> sprite) override;
};

} // namespace KMatchThree::Core
