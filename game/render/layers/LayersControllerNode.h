#pragma once

#include "framework/serialization/text/ISerializable.h"
#include "game/levelscripts/graph/ActionNode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

/// Changes the shape of a running board: shows the slots of some layers of the field design, hides
/// those of others or keeps one layer only, animating the background of the slots that come and go,
/// then lets the chips fall into the new shape.
class LayersControllerNode : public ActionNode {
public:
    /// What an action does with its layer.
    enum class LayerState : std::int32_t { Show = 0, Hide = 1, OnlyThis = 2 };

    /// One layer and what to do with it.
    class LayerAction : public Korvane::Serialization::ISerializable {
    public:
        /// The ID of a layer of the field design.
        std::string layerID;
        LayerState state = LayerState::Show;
        /// Writes "ID", then "state".
        void Serialize(Korvane::Serialization::Writer& writer) const override;
        /// Reads "ID" and "state".
        void Deserialize(const Korvane::Serialization::Reader& reader) override;
    };

    /// The actions, applied in order.
    std::vector<std::shared_ptr<LayerAction>> layers;

    /// Borrows the board, works out the slots to show and hide, animates them and hands the board
    /// back with gravity next; a push without a live field, or one whose level is won, does nothing.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;

    /// Writes the node's keys, then "layers".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads the node's keys; "layers" replaces the list.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
