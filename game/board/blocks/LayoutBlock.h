#pragma once

#include "game/board/blocks/Block.h"

namespace KMatchThree::Core {

/// A piece of the board's layout: no body of its own, it draws its slots into the shared layout
/// renderer named by "slotRenderer", and no hit ever reaches it.
class LayoutBlock : public Block {
public:
    /// The name of the shared layout renderer it draws into (key "slotRenderer").
    std::string slotRenderer;
    /// Whether its slots are drawn.
    bool drawn = false;

    /// No body: the shared renderer draws the block.
    std::shared_ptr<Korvane::Spaces::SpaceObject> EmitBody() override { return nullptr; }
    /// Draws its slots into the shared renderer.
    void OnChangeSlot() override;
    /// The block keys, then "slotRenderer".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
